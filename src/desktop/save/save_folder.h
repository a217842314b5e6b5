// The folder of the saved game, held by one copy of the game for as long as it runs. It is locked
// against a second copy, and its files are named through the handle that the game holds on it, so
// that they are reached whatever the length of its path, and a write never lands in a folder that
// another copy has made at the path since. Every name in it is judged as what it is: a link is not
// followed where the game creates or locks a file, and nothing is made outside the folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "desktop/system/file_identity.h"
#include "desktop/system/file_system.h"
#include "desktop/system/handle.h"

namespace desktop {

class SaveFolder {
 public:
  // A file that has other names as well is a link too: what it holds is not the folder's alone.
  using Entry = files::Entry;

  // Makes the folder where it is missing, and locks it. Throws a Fault where it cannot be made or
  // opened,
  // another copy of the game has it, nothing in it can be locked, or a file of `longestName`
  // could not be named in it.
  SaveFolder(const std::filesystem::path& path, std::string_view longestName);

  // As the player knows it, for what the game tells.
  const std::filesystem::path& path() const { return path_; }
  // A file in it, by a name that leads to the folder held, wherever that now is.
  std::filesystem::path operator/(std::string_view name) const { return here_ / name; }

  enum class Hold {
    Kept,         // The path leads to the folder held.
    TakenAfresh,  // It was removed, moved or lost to the system, and the folder now at the path
                  // is held: an empty one, or one that holds the game's own save.
    Lost,         // What is at the path now is another copy's, or holds another save.
    Unreachable,  // Nothing can be held at the path just now, for the reason given.
  };
  // Whether a folder that now stands at the path is the game's to take, by what it holds:
  // `TakenAfresh` where it is, else `Lost` or `Unreachable`, and why.
  struct Verdict {
    Hold hold = Hold::TakenAfresh;
    std::string reason;
  };
  using Judge = std::function<Verdict(const SaveFolder& folder)>;
  // Whether the path still leads to the folder held, and where it does not, takes what is there
  // if `judge` lets it.
  Hold check(std::string& reason, const Judge& judge);
  // Whether the path no longer leads to the folder held, as while the player moves it.
  bool isMoved() const;

  // Locks the save of that name as it now stands, so that folders whose saves link to one file
  // meet on it. False where another copy holds it. A save that cannot be opened is not locked,
  // and its reading will tell why.
  bool lockSave(std::string_view name);
  void unlockSave() { save_ = Handle(); }

  Entry entry(std::string_view name) const;
  // A copy of the file under a new name, written whole or not at all. Where it cannot be made,
  // the system's error number.
  int copy(std::string_view from, std::string_view to) const;
  // Makes the names that were written or removed there durable. The system's error number
  // where it could not.
  int sync() const;

 private:
  struct Held {
    Handle folder;  // Locked where it can be read; else it only names the folder.
    bool isFolderLocked = false;
    Handle fileLock;
  };
  enum class Taking { Done, Busy, Unmade, Unopened, Unlockable, Held };

  static Taking lock(int handle, int unopened, std::string& refusal, std::string_view name);
  // Where `holding` is given, the folder found at the path is first compared with it: `Held`
  // where it is the one already held, whose lock this copy has.
  Taking take(Held& held, std::string& refusal,
              const std::optional<FileIdentity>& holding = std::nullopt) const;
  Taking lockFile(Held& held, std::string& refusal) const;
  SaveFolder(Held held, std::filesystem::path path);
  void holdOn(Held held);

  std::filesystem::path path_;
  Held held_;
  std::filesystem::path here_;
  Handle save_;
};

}  // namespace desktop
