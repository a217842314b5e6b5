// The store that players get: a save file in a folder, with the last good copy beside it. A damaged
// file is set aside and never overwritten, and a write that fails is tried again.
#pragma once

#include <vector>

#include "desktop/save_file.h"
#include "engine/store.h"

namespace desktop {

class SavedStore : public engine::Store {
 public:
  // Throws a Fault when the folder cannot be made, or another copy of the game has it.
  explicit SavedStore(const std::filesystem::path& folder);
  SavedStore(const SavedStore&) = delete;
  SavedStore& operator=(const SavedStore&) = delete;
  ~SavedStore() override;

  // Shows what has gone wrong since the last call in message boxes, and logs it.
  void tellPlayer();

 private:
  enum class FileState { Absent, Damaged, Sound };

  bool persist(const SavedValues& changes) override;
  void lock();
  void restore();
  bool setDamagedFileAside();
  bool write(const SavedValues& changes);

  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::filesystem::path lastGoodCopy_;
  int lock_ = -1;
  FileState state_ = FileState::Absent;
  SavedValues committed_;
  std::vector<std::string> notices_;
  bool hasToldOfFailure_ = false;
};

}  // namespace desktop
