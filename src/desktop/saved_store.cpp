#include "desktop/saved_store.h"

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <ranges>

#include "desktop/saved_files.h"
#include "desktop/system_refusals.h"
#include "engine/fault.h"
#include "engine/message_box.h"
#include "engine/text.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using Kind = SaveOutcome::Kind;
using Entry = SaveFolder::Entry;
using Hold = SaveFolder::Hold;

const std::string kSave(saved_files::kSave);
const std::string kLastGood(saved_files::kLastGood);

// SQLite may still have rolled back a write that a crash cut off, which is no change to the game.
constexpr const char* kLeftAlone = ". It has been neither set aside nor replaced.";

}  // namespace

SavedStore::SavedStore(const fs::path& folder, std::chrono::milliseconds startWait)
    : folder_(folder, saved_files::longestName()) {
  if (!folder_.lockSave(kSave)) {
    throw engine::Fault("Another copy of the game is already running on the saved game " +
                        (folder_.path() / kSave).string() + ". Close it first.");
  }
  isLastGoodLinked_ = folder_.entry(kLastGood) == Entry::Link;
  if (isLastGoodLinked_) {
    notices_.emplace_back("The last good copy of your saved game, " + kLastGood +
                          ", is a link, or a file with other names as well. It has been left as "
                          "it is, and no last good copy is kept.");
  }
  if (!isThere(kSave)) {
    bringBackLastGood(startWait);
  } else if (SaveReading save = inspectSaveFile(folder_ / kSave, startWait); save.outcome) {
    state_ = FileState::Standing;
    committed_ = std::move(save.values);
    mark_ = std::move(save.mark);
    if (mark_.identity.empty()) writer_.unmarkedSave = identityAt(folder_ / kSave, true);
    // Told before any play, as nothing of it would be kept.
    if (const std::string why = whyUnwritable(save.isReadOnly); !why.empty()) {
      tellOfFailure({Kind::Unreadable, why});
    } else if (mark_.identity.empty()) {
      // A save from before marks is taken for this copy's own at once, while it is as read.
      if (const SaveOutcome outcome = write({}); !outcome) tellOfFailure(outcome);
    }
    // The last good copy is of this save, as it now stands.
    if (!isLastGoodLinked_) {
      const SaveReading lastGood = inspectSaveFile(folder_ / kLastGood, kWriteWait);
      if (!lastGood.outcome || lastGood.values != committed_ ||
          lastGood.mark.identity != mark_.identity) {
        keepLastGood();
      }
    }
  } else if (save.outcome.kind == Kind::Damaged) {
    restore(startWait);
  } else {
    stopOn(kSave, save.outcome);
  }
  load(committed_);
}

SavedStore::~SavedStore() = default;

// Whether the file is there, where the folder may forbid even asking. A link in the last good
// copy's place is not one.
bool SavedStore::isThere(std::string_view name) const {
  if (name == kLastGood && isLastGoodLinked_) return false;
  std::error_code error;
  const bool there = fs::exists(folder_ / name, error);
  if (error) {
    throw engine::Fault("Your saved game, " + (folder_.path() / name).string() +
                        ", cannot be read: " + systemReason(error.value()) + kLeftAlone);
  }
  return there;
}

// The game stops on a file that it cannot read rather than begin again over it.
void SavedStore::stopOn(std::string_view name, const SaveOutcome& outcome) const {
  const std::string file = (folder_.path() / name).string();
  if (outcome.kind == Kind::Busy) {
    throw engine::Fault("Another program is using your saved game, " + file +
                        ". Close that program, then start the game again.");
  }
  throw engine::Fault("Your saved game, " + file + ", cannot be read: " + outcome.reason +
                      kLeftAlone);
}

// Where the save cannot be written, for whatever reason; nothing where it can be.
std::string SavedStore::whyUnwritable(bool isReadOnly) const {
  const std::string why = desktop::whyUnwritable(folder_ / kSave);
  return why.empty() && isReadOnly ? "it can only be read" : why;
}

// Told, since the next damage to the save would then find no copy to take its place. Where the
// save itself cannot be written, or the disk, the memory or the files the game may open have run
// out, that is what the player is told, and once.
void SavedStore::keepLastGood() {
  const SaveOutcome outcome = replaceSaveFile(folder_ / kLastGood, committed_, mark_);
  if (outcome || hasToldOfFailure_) return;
  if (outcome.kind == Kind::Full || outcome.kind == Kind::Exhausted) {
    tellOfFailure(outcome);
    return;
  }
  notices_.emplace_back(std::string("No last good copy of your saved game can be kept in ") +
                        kLastGood + ": " + outcome.reason + ". Your progress itself is saved.");
}

// The save is gone, by hand or by a tool, and its last good copy is all that is left of it.
void SavedStore::bringBackLastGood(std::chrono::milliseconds wait) {
  if (!isThere(kLastGood)) return;  // A new game.
  SaveReading lastGood = inspectSaveFile(folder_ / kLastGood, wait);
  if (lastGood.outcome.kind == Kind::Damaged) {
    int error = 0;
    const std::string aside = setAside(kLastGood, error);
    if (aside.empty()) {
      throw engine::Fault("Your saved game is missing, and its last good copy, " +
                          (folder_.path() / kLastGood).string() +
                          ", is damaged and cannot be set aside" + kLeftAlone);
    }
    notices_.emplace_back(
        "Your saved game was missing, and its last good copy was damaged. It has "
        "been set aside as " +
        aside + ", and a new game begins.");
    return;
  }
  if (!lastGood.outcome) stopOn(kLastGood, lastGood.outcome);
  committed_ = std::move(lastGood.values);
  mark_ = std::move(lastGood.mark);
  notices_.emplace_back("Your saved game was missing. The last good copy has taken its place.");
  if (const SaveOutcome outcome = write({}); !outcome) tellOfFailure(outcome);
}

void SavedStore::restore(std::chrono::milliseconds wait) {
  state_ = FileState::Damaged;
  SaveReading lastGood{{Kind::Damaged, ""}, {}};
  if (isThere(kLastGood)) lastGood = inspectSaveFile(folder_ / kLastGood, wait);
  if (lastGood.outcome.kind != Kind::Damaged && !lastGood.outcome) {
    stopOn(kLastGood, lastGood.outcome);
  }
  committed_ = std::move(lastGood.values);
  mark_ = std::move(lastGood.mark);
  const SaveOutcome outcome = write({});
  const std::string instead = lastGood.outcome ? "The last good copy has taken its place."
                                               : "There was no good copy, so a new game begins.";
  notices_.emplace_back(setAside_.empty()
                            ? "Your saved game was damaged. " + instead +
                                  " The damaged file will be set aside as soon as it can be."
                            : "Your saved game was damaged and has been set aside as " + setAside_ +
                                  ". " + instead);
  if (!outcome) tellOfFailure(outcome);
}

// Copied rather than moved: a crash must never leave the folder without a save file. Nothing when
// the copy could not be made. A name that is taken, even by a link that leads nowhere, is passed.
std::string SavedStore::setAside(std::string_view damaged, int& error) {
  std::string aside;
  for (int n = 1; aside.empty() || folder_.entry(aside) != Entry::None; ++n) {
    aside = saved_files::setAsideName(n);
  }
  error = folder_.copy(damaged, aside);
  if (!error) error = folder_.sync();
  return error ? "" : aside;
}

// Where the folder or the save at the path is no longer the one held, the game writes to neither:
// what stands there now is another copy's, or the player's. Its own save, moved to another disk
// and reached through a link, is followed.
SaveOutcome SavedStore::hold() {
  if (givenUp_) return *givenUp_;
  std::string reason;
  switch (folder_.check(reason, [this](const SaveFolder& folder) { return judge(folder); })) {
    case Hold::Kept: break;
    case Hold::TakenAfresh:
      state_ = folder_.entry(kSave) == Entry::None ? FileState::Absent : FileState::Standing;
      setAsideFrom_.reset();
      break;
    case Hold::Unreachable: return {Kind::Unreadable, reason};
    case Hold::Lost:
      giveUp({Kind::Lost, "your saved game's folder was moved or removed, and " + reason});
      return *givenUp_;
  }
  if (!folder_.lockSave(kSave)) {
    giveUp({Kind::Lost, "another copy of the game uses " + kSave + " now"});
    return *givenUp_;
  }
  return {};
}

// A folder is this copy's to save in where it holds no save, or this copy's own save, such as the
// folder moved whole to another disk. A save there that cannot be read just now is neither taken
// nor given up on: it is judged again at the next write.
SaveFolder::Verdict SavedStore::judge(const SaveFolder& folder) const {
  if (folder.entry(kSave) == Entry::None) return {};
  const SaveReading save = inspectSaveFile(folder / kSave, kWriteWait);
  switch (save.outcome.kind) {
    case Kind::Done: break;
    case Kind::Busy: return {Hold::Unreachable, "another program is using it"};
    case Kind::Unreadable:
    case Kind::Full:
    case Kind::Exhausted: return {Hold::Unreachable, save.outcome.reason};
    case Kind::Damaged:
    case Kind::Lost:
    case Kind::Replaced: return {Hold::Lost, "another saved game is in its place"};
  }
  const FoundSave found{save.mark, !save.values.empty(), folder.entry(kSave) == Entry::Link,
                        identityAt(folder / kSave, true)};
  if (std::optional<std::string> why = whyNotOwn(found, mark_, writer_)) {
    return {Hold::Lost, std::move(*why)};
  }
  return {};
}

// For the rest of the run, and told once.
// What stands at the path is not this copy's to lock. Told as a notice of saving, in the place of
// one that said the game would go on trying.
void SavedStore::giveUp(const SaveOutcome& outcome) {
  givenUp_ = outcome;
  folder_.unlockSave();
  notices_.push_back(
      {engine::withFirstLetter(outcome.reason + ". So as not to write over it, this copy saves "
                                                "nothing more.",
                               true),
       true});
  hasToldOfFailure_ = true;
}

// A file that came to stand at the save's path as it was written is judged as what it is, once.
SaveOutcome SavedStore::write(const SavedValues& changes) {
  SaveOutcome outcome = writeOnce(changes);
  if (outcome.kind == Kind::Replaced) {
    state_ = FileState::Standing;
    outcome = writeOnce(changes);
  }
  if (outcome.kind == Kind::Replaced) return {Kind::Busy, "another program is using it"};
  return outcome;
}

SaveOutcome SavedStore::writeOnce(const SavedValues& changes) {
  if (SaveOutcome held = hold(); !held) return held;
  // No file is taken for what this copy left there, but by what it is.
  const std::optional<FileIdentity> standing = identityAt(folder_ / kSave, false);
  if (!standing) {
    if (errno != ENOENT) return {Kind::Unreadable, systemReason(errno)};
    state_ = FileState::Absent;
  } else if (state_ == FileState::Absent ||
             (state_ == FileState::SetAside && standing != setAsideFrom_)) {
    state_ = FileState::Standing;
  }
  if (state_ == FileState::Standing) {
    // Once a program is seen to hold the file, frames no longer wait for it.
    SaveOutcome outcome =
        updateSaveFile(folder_ / kSave, changes, committed_, mark_, writer_,
                       isHeldByAnother_ ? std::chrono::milliseconds() : kWriteWait);
    isHeldByAnother_ = outcome.kind == Kind::Busy;
    if (outcome.kind == Kind::Lost) {
      giveUp({Kind::Lost,
              "your saved game, " + kSave + ", was changed as the game ran: " + outcome.reason});
      return *givenUp_;
    }
    if (outcome.kind != Kind::Damaged) return outcome;
    // Damaged as the game runs: set aside like a file found so at the start, and told.
    state_ = FileState::Damaged;
    isDamagedInPlay_ = true;
  }
  if (state_ == FileState::Damaged) {
    int refusal = 0;
    setAside_ = setAside(kSave, refusal);
    if (setAside_.empty()) {
      const std::string why = whyFolderUnwritable((folder_ / kSave).parent_path());
      return {Kind::Unreadable, "it is damaged and cannot be set aside: " +
                                    (why.empty() ? systemReason(refusal) : why)};
    }
    if (std::exchange(isDamagedInPlay_, false)) {
      notices_.emplace_back(
          "Your saved game was damaged as the game ran, and has been set aside as " + setAside_ +
          ". Your progress is saved afresh.");
    }
    state_ = FileState::SetAside;
    setAsideFrom_ = standing;
  }
  const SaveMark next = mark_.next(writer_.identity);
  const Replacing replacing = state_ == FileState::SetAside
                                  ? Replacing{Replacing::What::That, *setAsideFrom_}
                                  : Replacing{Replacing::What::Nothing, {}};
  if (SaveOutcome outcome = replaceSaveFile(folder_ / kSave, committed_, next, replacing);
      !outcome) {
    return outcome;
  }
  state_ = FileState::Standing;
  setAsideFrom_.reset();
  mark_ = next;
  folder_.lockSave(kSave);  // The new file.
  if (folder_.entry(kLastGood) == Entry::None) {
    replaceSaveFile(folder_ / kLastGood, committed_, mark_);
  }
  return {};
}

bool SavedStore::persist(const SavedValues& changes) {
  for (const auto& [key, value] : changes) committed_[key] = value;
  lastFailure_ = write(changes);
  if (!lastFailure_) {
    tellOfFailure(lastFailure_);
    return false;
  }
  // Once saving works again, the next failure is told as well.
  if (std::exchange(hasToldOfFailure_, false)) {
    notices_.push_back({"Your progress has been saved again.", true});
  }
  return true;
}

void SavedStore::tellOfFailure(const SaveOutcome& outcome) {
  if (std::exchange(hasToldOfFailure_, true)) return;
  notices_.push_back(
      {(outcome.kind == Kind::Busy
            ? "Your progress cannot be saved just now: another program is using " + kSave
            : "Your progress cannot be saved in " + kSave + ": " + outcome.reason) +
           ". The game keeps it in memory and will go on trying.",
       true});
}

// Each box opens over the last, so they are opened last first, to be read in the order told.
void SavedStore::tellPlayer() {
  const std::vector<Notice> notices = std::exchange(notices_, {});
  for (const Notice& notice : notices) {
    std::clog << folder_.path().string() << ": " << notice.text << '\n';
  }
  if (std::ranges::any_of(notices, &Notice::isOfSaving)) {
    engine::withdrawNotice(std::exchange(savingNotice_, 0));
  }
  for (const Notice& notice : notices | std::views::reverse) {
    const int shown = engine::showNotice(notice.text, "Saved game");
    if (notice.isOfSaving && savingNotice_ == 0) savingNotice_ = shown;
  }
}

}  // namespace desktop
