// The store that players get: a save file in a folder, with the last good copy beside it. A damaged
// file is set aside and never overwritten, and a write that fails is tried again. A file that is
// busy or cannot be read is never taken for a damaged one: the game will not start on it.
#pragma once

#include <utility>
#include <vector>

#include "desktop/save_file.h"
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
  ~SavedStore() override;

  // Shows what has gone wrong since the last call in message boxes, and logs it.
  void tellPlayer();
  // Why the last commit could not be made durable, if it could not.
  const SaveOutcome& lastFailure() const { return lastFailure_; }

 private:
  enum class FileState { Absent, Damaged, Sound };

  // An open file that holds a lock, let go of with the store or when its making fails half way.
  class Lock {
   public:
    explicit Lock(int handle) : handle_(handle) {}
    Lock(Lock&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}
    Lock& operator=(Lock&&) = delete;
    ~Lock();

    int handle() const { return handle_; }

   private:
    int handle_;
  };

  bool persist(const SavedValues& changes) override;
  void lock();
  void keepLastGood();
  void restore(std::chrono::milliseconds wait);
  void bringBackLastGood(std::chrono::milliseconds wait);
  std::filesystem::path setAside(const std::filesystem::path& damaged, std::error_code& error);
  SaveOutcome write(const SavedValues& changes);
  void tellOfFailure(const SaveOutcome& outcome);

  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::filesystem::path lastGoodCopy_;
  std::vector<Lock> locks_;
  FileState state_ = FileState::Absent;
  std::filesystem::path setAside_;  // Where the damaged save went, once it has.
  bool isDamagedInPlay_ = false;
  bool isHeldByAnother_ = false;
  SavedValues committed_;
  std::vector<std::string> notices_;
  SaveOutcome lastFailure_;
  bool hasToldOfFailure_ = false;
};

}  // namespace desktop
