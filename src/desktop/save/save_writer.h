// The save's own writer: the store that the game plays on, whose commits a thread of its own
// makes durable, so that no frame waits on the disk. A frame hands over what it flushed and goes
// on; the writer commits it in the order it came, each commit whole, and what comes while a commit
// runs goes together into the next. The save's rule runs on the writer's side, in the saved store
// that it drives; what that has to tell crosses to the frame's side, and is shown at its next
// frame. Reading stays a read of memory.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>

#include "desktop/save/saved_store.h"

namespace desktop {

class SaveWriter : public engine::Store {
 public:
  // Whether a frame's commit waits until the writer has tried it. The window's never does. The
  // rig's does, so that a run plays the same each time, a notice in the same frame.
  enum class Pace { Free, Waiting };

  // Opens the save as SavedStore does, and throws what it throws.
  explicit SaveWriter(const std::filesystem::path& folder, Pace pace = Pace::Free,
                      std::chrono::milliseconds startWait = SavedStore::kStartWait);
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;
  // Only once the writer has finished what it holds. What is left to tell is logged.
  ~SaveWriter() override;

  // Hands over all that was committed, waits until the writer has tried it, and tells whether all
  // of that is on the disk.
  bool finish();
  // Shows what the save has told since the last call in message boxes, and logs it. Where the
  // writer was stopped by an error, such as too little memory, that error is thrown here.
  void tellPlayer();
  // Why the last commit could not be made durable, if it could not.
  SaveOutcome lastFailure() const;

 private:
  bool persist(const SavedValues& changes) override;
  void write();
  void writeAsked(std::unique_lock<std::mutex>& lock);
  void rethrow();

  SavedStore saved_;  // Once the writer runs, only its thread touches it.
  const std::filesystem::path folder_;
  const Pace pace_;

  mutable std::mutex mutex_;
  std::condition_variable asked_;
  std::condition_variable answered_;
  // Under the mutex. Each hand-over, and each request to try again, is numbered.
  SavedValues handed_;         // Handed over, and not yet taken by a commit.
  std::uint64_t asks_ = 0;     // The number of the last hand-over or request.
  std::uint64_t changed_ = 0;  // The number of the last hand-over.
  std::uint64_t taken_ = 0;    // The last taken by a commit.
  std::uint64_t tried_ = 0;    // The last that a commit has ended on.
  std::uint64_t durable_ = 0;  // The last that a commit has made durable.
  bool isClosing_ = false;
  std::vector<SavedStore::Notice> notices_;
  SaveOutcome lastFailure_;
  std::exception_ptr error_;  // Until it is thrown on the frame's side.
  bool isStopped_ = false;

  // The frame's own.
  SavedValues lastHanded_;
  bool isFinishing_ = false;
  int savingNotice_ = 0;

  // Last, so that all it uses is there before it starts. None where the system would not give one.
  std::thread thread_;
};

// Has the writer of the save in play finish what it holds, where the program ends by a way that
// runs no destructors: a lost display, an error that cannot be caught.
void finishSaving();

}  // namespace desktop
