// The save's writer: hand-overs under a lock on the frame's side, commits on a thread of its own.
#include "desktop/save/save_writer.h"

#include <algorithm>
#include <atomic>
#include <iterator>

namespace desktop {
namespace {

std::atomic<SaveWriter*> inPlay = nullptr;

}  // namespace

SaveWriter::SaveWriter(const std::filesystem::path& folder, Pace pace,
                       std::chrono::milliseconds startWait)
    : saved_(folder, startWait), folder_(std::filesystem::absolute(folder)), pace_(pace) {
  load(saved_.values());
  // What the start found is told at the first frame, as what the writer finds later.
  notices_ = saved_.takeNotices();
  lastFailure_ = saved_.lastFailure();
  try {
    thread_ = std::thread([this] { write(); });
  } catch (const std::system_error&) {
    // Where no thread can be had, as short of address space, each frame writes its commit itself.
  }
  inPlay = this;
}

SaveWriter::~SaveWriter() {
  inPlay = nullptr;
  try {
    finish();
  } catch (...) {
    // The writer has stopped on an error, which leaves it nothing to finish.
  }
  {
    const std::lock_guard lock(mutex_);
    isClosing_ = true;
  }
  asked_.notify_one();
  if (thread_.joinable()) thread_.join();
  // Too late to be shown: the saved store logs them as it closes, after this.
  saved_.giveBack(std::move(notices_));
}

void SaveWriter::write() {
  std::unique_lock lock(mutex_);
  while (!isStopped_) {
    asked_.wait(lock, [this] { return asks_ != taken_ || isClosing_; });
    if (asks_ == taken_) return;
    writeAsked(lock);
  }
}

// Each commit takes all that has been handed over since the last, and writes it with whatever
// the saved store still holds from a commit that failed, the lock let go meanwhile. What it had
// to tell goes with the answer. An error that stops the writer, as too little memory, is the
// frame's to throw.
void SaveWriter::writeAsked(std::unique_lock<std::mutex>& lock) {
  const SavedValues changes = std::exchange(handed_, {});
  taken_ = asks_;
  lock.unlock();
  bool isDurable = false;
  std::exception_ptr error;
  try {
    for (const auto& [key, value] : changes) saved_.writeInt(key, value);
    saved_.flush();
    saved_.commit();
    isDurable = saved_.isCommitted();
  } catch (...) {
    error = std::current_exception();
  }
  std::vector<SavedStore::Notice> told = saved_.takeNotices();
  const SaveOutcome failure = saved_.lastFailure();
  lock.lock();
  tried_ = taken_;
  if (isDurable) durable_ = taken_;
  std::ranges::move(told, std::back_inserter(notices_));
  lastFailure_ = failure;
  error_ = error;
  isStopped_ = error != nullptr;
  answered_.notify_all();
}

// No call here waits on the disk: the lock is held by the writer only between its commits, and
// where it holds it just now, as when the system has paused the writer's thread there, a free
// frame hands over at the next. While the last commit of what was handed over failed, each frame
// asks for another, as at a frame that made it itself.
bool SaveWriter::persist(const SavedValues& changes) {
  std::unique_lock lock(mutex_, std::defer_lock);
  if (pace_ == Pace::Waiting || isFinishing_) {
    lock.lock();
  } else if (!lock.try_lock()) {
    return false;
  }
  rethrow();
  if (changes != lastHanded_) {
    for (const auto& [key, value] : changes) handed_[key] = value;
    lastHanded_ = changes;
    changed_ = ++asks_;
  } else if (tried_ == asks_ && durable_ < changed_) {
    ++asks_;
  }
  if (!thread_.joinable()) {
    if (asks_ != taken_ && !isStopped_) writeAsked(lock);
    rethrow();
  } else if (pace_ == Pace::Waiting) {
    asked_.notify_one();
    answered_.wait(lock, [this] { return tried_ == asks_ || isStopped_; });
    rethrow();
  } else {
    asked_.notify_one();
  }
  const bool isDurable = durable_ >= changed_;
  // What the store holds once all is durable is flushed afresh.
  if (isDurable) lastHanded_.clear();
  return isDurable;
}

// What the frame's last commit could not hand over, as it found the lock taken, is handed over
// first. On the writer's own thread, as where an error ends the program from there, there is
// nothing to wait for but itself.
bool SaveWriter::finish() {
  if (std::this_thread::get_id() == thread_.get_id()) return false;
  isFinishing_ = true;
  try {
    commit();
  } catch (...) {
    isFinishing_ = false;
    throw;
  }
  isFinishing_ = false;
  std::unique_lock lock(mutex_);
  answered_.wait(lock, [this] { return tried_ == asks_ || isStopped_; });
  return durable_ >= changed_;
}

// Where the writer holds the lock just now, what it has to tell waits for the next frame.
void SaveWriter::tellPlayer() {
  std::vector<SavedStore::Notice> notices;
  {
    std::unique_lock lock(mutex_, std::defer_lock);
    if (pace_ == Pace::Waiting) {
      lock.lock();
    } else if (!lock.try_lock()) {
      return;
    }
    rethrow();
    notices = std::exchange(notices_, {});
  }
  SavedStore::tellPlayer(folder_, std::move(notices), savingNotice_);
}

SaveOutcome SaveWriter::lastFailure() const {
  const std::lock_guard lock(mutex_);
  return lastFailure_;
}

// Once: the writer has stopped, and the frame goes on to where the error is caught.
void SaveWriter::rethrow() {
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void finishSaving() {
  if (SaveWriter* writer = inPlay) writer->finish();
}

}  // namespace desktop
