// The store that players get: a save file in a folder, with the last good copy beside it. A damaged
// file is set aside and never overwritten, and a write that fails is tried again. A file that is
// busy or cannot be read is never taken for a damaged one: the game will not start on it. For as
// long as the game runs, no other copy writes to its save, and it writes to no other copy's.
#pragma once

#include <optional>
#include <vector>

#include "desktop/save/save_file.h"
#include "desktop/save/save_folder.h"
#include "desktop/save/save_states.h"
#include "engine/store.h"

namespace desktop {

class SavedStore : public engine::Store {
 public:
  // How long the start waits for another program to let go of the save.
  static constexpr std::chrono::milliseconds kStartWait{5000};

  // Throws a Fault when the folder cannot be made, another copy of the game has it, or the save
  // or its last good copy cannot be read.
  explicit SavedStore(const std::filesystem::path& folder,
                      std::chrono::milliseconds startWait = kStartWait);
  SavedStore(const SavedStore&) = delete;
  SavedStore& operator=(const SavedStore&) = delete;
  // Logs what is left to tell, and a last commit that failed, as the progress that it loses.
  ~SavedStore() override;

  // To be told; those of whether saving works take the place of the last such still open.
  struct Notice {
    std::string text;
    bool isOfSaving = false;
  };
  // Shows what has gone wrong since the last call in message boxes, and logs it.
  void tellPlayer() { tellPlayer(folder_.path(), takeNotices(), savingNotice_); }
  // What there is to tell since the last call, for another thread to show.
  std::vector<Notice> takeNotices() { return std::exchange(notices_, {}); }
  // What was taken and never shown, as the game closed first: logged with the rest at the close.
  void giveBack(std::vector<Notice> notices);
  // Shows the notices of the save in that folder, in the order told. `savingNotice` is the box
  // that told last of whether saving works.
  static void tellPlayer(const std::filesystem::path& folder, std::vector<Notice> notices,
                         int& savingNotice);
  // Why the last commit could not be made durable, if it could not.
  const SaveOutcome& lastFailure() const { return lastFailure_; }

 private:
  using State = SaveState;
  using Event = SaveEvent;

  bool persist(const SavedValues& changes) override;
  bool isThere(std::string_view name) const;
  [[noreturn]] void stopOn(std::string_view name, const SaveOutcome& outcome) const;
  std::string whyUnwritable(bool isReadOnly) const;
  void startOn(SaveReading save);
  void keepLastGood();
  void renewLastGood();
  void restore(std::chrono::milliseconds wait);
  void bringBackLastGood(std::chrono::milliseconds wait);
  std::string setAside(std::string_view damaged, int& error);
  SaveOutcome write();
  SaveOutcome writeOnce();
  SaveOutcome hold();
  SaveOutcome look();
  SaveOutcome writeInPlace();
  SaveOutcome setAsideDamaged();
  SaveOutcome writeAnew(const Replacing& replacing);
  SaveFolder::Verdict judge(const SaveFolder& folder);
  SaveReading inspect(const SaveFolder& folder, std::string_view name,
                      std::chrono::milliseconds wait);
  void move(Event event);
  SaveOutcome giveUp(const SaveOutcome& outcome);
  SaveOutcome givenUp() const;
  void tellOfFailure(const SaveOutcome& outcome);

  SaveFolder folder_;
  State state_ = State::Absent;
  std::string setAside_;  // Where the damaged save went, once it has.
  // The damaged file, as it stands at the path: in SetAside, and in Damaged once it is looked at.
  std::optional<FileVersion> setAsideFrom_;
  bool isDamagedInPlay_ = false;
  bool isHeldByAnother_ = false;
  SavedValues committed_;
  SaveWrites writes_;  // What this copy wrote last, or read where it has yet to write.
  // A link is no last good copy, whoever's file it leads to: it is neither read nor replaced.
  bool isLastGoodLinked_ = false;
  std::vector<Notice> notices_;
  int savingNotice_ = 0;
  SaveOutcome lastFailure_;
  // In GivenUp: why this copy saves no more, as another copy or save has taken the save's place.
  SaveOutcome whyGivenUp_;
  bool hasToldOfFailure_ = false;
  bool hasToldOfLastGood_ = false;  // That no last good copy can be kept, until one is.
};

}  // namespace desktop
