// The saved store: the save's path in one of its states, a write for each, and the notices that
// tell the player.
#include "desktop/save/saved_store.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <iostream>
#include <iterator>
#include <ranges>

#include "desktop/save/saved_files.h"
#include "desktop/system/file_system.h"
#include "desktop/system/system_refusals.h"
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

// Whether the changes win a round for the first time, a point of the player's progress: the game
// keeps each round won as KD_Level_<level>_<round>.
bool isPointOfProgress(const SavedValues& changes) {
  constexpr std::string_view kRoundWon = "KD_Level_";
  return std::ranges::any_of(changes, [&](const auto& change) {
    const auto& [key, value] = change;
    if (value == 0 || !key.starts_with(kRoundWon)) return false;
    const std::string_view numbers = std::string_view(key).substr(kRoundWon.size());
    const std::size_t between = numbers.find('_');
    const auto isNumber = [](std::string_view part) {
      return !part.empty() &&
             std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    };
    return between != std::string_view::npos && isNumber(numbers.substr(0, between)) &&
           isNumber(numbers.substr(between + 1));
  });
}

// SQLite may still have rolled back a write that a crash cut off, which is no change to the game.
constexpr const char* kLeftAlone = ". It has been neither set aside nor replaced.";

// Another program's file in the last good copy's place, which is the game's own name, is no copy:
// like a damaged one, it is set aside where it would be read, and replaced by a copy of the save.
SaveReading asLastGood(SaveReading reading) {
  if (reading.outcome.kind == Kind::Lost) reading.outcome.kind = Kind::Damaged;
  return reading;
}

// Where the notices of the save in that folder are kept, those shown and those that no longer can
// be.
void logNotice(const fs::path& folder, std::string_view text) {
  std::clog << folder.string() << ": " << text << '\n';
}

// What became of a new file, or of a write in place that found the save neither damaged nor
// another's.
SaveEvent afterWrite(const SaveOutcome& outcome) {
  if (outcome) return SaveEvent::Written;
  return outcome.kind == Kind::Replaced ? SaveEvent::Replaced : SaveEvent::Refused;
}

}  // namespace

SavedStore::SavedStore(const fs::path& folder, std::chrono::milliseconds startWait)
    : folder_(folder, saved_files::longestName()) {
  if (!folder_.lockSave(kSave)) {
    throw engine::Fault("Another copy of the game is already running on the saved game " +
                        (folder_.path() / kSave).string() + ". Close it first.");
  }
  isLastGoodLinked_ = folder_.entry(kLastGood) == Entry::Link;
  const bool isSaveThere = isThere(kSave);
  if (isLastGoodLinked_) {
    notices_.emplace_back(
        "The last good copy of your saved game, " + kLastGood +
        ", is a link, or a file with other names as well. It has been left as "
        "it is, and no last good copy is kept." +
        (isSaveThere ? "" : " Your saved game is missing, so a new game begins."));
  }
  if (!isSaveThere) {
    bringBackLastGood(startWait);
  } else if (SaveReading save = inspect(folder_, kSave, startWait); save.outcome) {
    startOn(std::move(save));
  } else if (save.outcome.kind == Kind::Damaged) {
    restore(startWait);
  } else {
    stopOn(kSave, save.outcome);
  }
  load(committed_);
}

// The save found is taken as it was read. One that has no mark, or whose mark alone is spoilt,
// keeps all its progress and is given a mark at once, while it is as read.
void SavedStore::startOn(SaveReading save) {
  move(Event::FoundFile);
  committed_ = save.values;
  writes_.last = {save.mark, std::move(save.values)};
  // Told before any play, as nothing of it would be kept.
  if (const std::string why = whyUnwritable(save.isReadOnly); !why.empty()) {
    tellOfFailure({Kind::Unreadable, why});
  } else if (save.mark.state != StoredMark::State::Sound) {
    if (const SaveOutcome outcome = write(); !outcome) tellOfFailure(outcome);
  }
  // The last good copy is of this save, as it now stands, where it is still this copy's.
  if (!isLastGoodLinked_ && state_ != State::GivenUp) {
    const SaveReading lastGood = inspect(folder_, kLastGood, kWriteWait);
    if (!lastGood.outcome || lastGood.values != committed_ ||
        lastGood.mark.mark.identity != writes_.last.mark.mark.identity) {
      keepLastGood();
    }
  }
}

// What can no longer be shown is logged as it would have been. Where the last commit failed, what
// was played since the last save goes with the game, which is logged in the place of what was to be
// told of saving: that the game would go on trying.
SavedStore::~SavedStore() {
  const bool isLost = !isCommitted() && !lastFailure_;
  for (const Notice& notice : notices_) {
    if (!isLost || !notice.isOfSaving) logNotice(folder_.path(), notice.text);
  }
  if (isLost) {
    logNotice(folder_.path(), "The game closed before your progress could be saved in " + kSave +
                                  ": " + lastFailure_.reason +
                                  ". What was played since it was last saved is lost.");
  }
}

void SavedStore::giveBack(std::vector<Notice> notices) {
  notices_.insert(notices_.begin(), std::make_move_iterator(notices.begin()),
                  std::make_move_iterator(notices.end()));
}

// Whether the file is there, where the folder may forbid even asking. A link in the last good
// copy's place is not one.
bool SavedStore::isThere(std::string_view name) const {
  if (name == kLastGood && isLastGoodLinked_) return false;
  std::error_code error;
  const bool there = files::isThere(folder_ / name, error);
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
  if (outcome.kind == Kind::Lost) {
    throw engine::Fault("The file in the place of your saved game, " + file +
                        ", is not the game's: " + outcome.reason + kLeftAlone +
                        " Move it elsewhere, then start the game again.");
  }
  throw engine::Fault("Your saved game, " + file + ", cannot be read: " + outcome.reason +
                      kLeftAlone);
}

// Where the save cannot be written, for whatever reason; nothing where it can be.
std::string SavedStore::whyUnwritable(bool isReadOnly) const {
  const std::string why = desktop::whyUnwritable(folder_ / kSave, saved_files::kJournalEnding);
  if (!why.empty() || !isReadOnly) return why;
  // SQLite fell back on reading it only, whatever the system's reason, which is asked again.
  const int refusal = files::refusalToWrite(folder_ / kSave);
  return refusal != 0 ? systemReason(refusal) : "it can only be read";
}

// Told, since the next damage to the save would then find no copy to take its place. Where the
// save itself cannot be written, or the disk, the memory or the files the game may open have run
// out, that is what the player is told, and once.
void SavedStore::keepLastGood() {
  const StoredMark& mark = writes_.last.mark;
  const SaveOutcome outcome =
      replaceSaveFile(folder_ / kLastGood, committed_,
                      mark.state == StoredMark::State::Sound ? mark.mark : SaveMark{});
  // A link that came in its place as it was written.
  if (outcome.kind == Kind::Replaced) isLastGoodLinked_ = true;
  if (outcome) hasToldOfLastGood_ = false;
  if (outcome || hasToldOfFailure_ || isLastGoodLinked_) return;
  if (outcome.kind == Kind::Full || outcome.kind == Kind::Exhausted) {
    tellOfFailure(outcome);
    return;
  }
  if (std::exchange(hasToldOfLastGood_, true)) return;
  notices_.emplace_back(std::string("No last good copy of your saved game can be kept in ") +
                        kLastGood + ": " + outcome.reason + ". Your progress itself is saved.");
}

// At a point of progress, from the save as it now checks sound, where it holds what this copy
// wrote last: a save damaged later then costs no more than the play since.
void SavedStore::renewLastGood() {
  if (isLastGoodLinked_ || state_ != State::Standing) return;
  const SaveReading save = inspect(folder_, kSave, kWriteWait);
  if (!save.outcome || save.values != committed_ || save.mark != writes_.last.mark) return;
  keepLastGood();
}

// The save is gone, by hand or by a tool, and its last good copy is all that is left of it.
void SavedStore::bringBackLastGood(std::chrono::milliseconds wait) {
  if (!isThere(kLastGood)) return;  // A new game.
  SaveReading lastGood = asLastGood(inspect(folder_, kLastGood, wait));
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
  committed_ = lastGood.values;
  writes_.last = {lastGood.mark, std::move(lastGood.values)};
  notices_.emplace_back("Your saved game was missing. The last good copy has taken its place.");
  if (const SaveOutcome outcome = write(); !outcome) tellOfFailure(outcome);
}

void SavedStore::restore(std::chrono::milliseconds wait) {
  move(Event::FoundDamaged);
  SaveReading lastGood{{Kind::Damaged, ""}, {}};
  if (isThere(kLastGood)) lastGood = asLastGood(inspect(folder_, kLastGood, wait));
  if (lastGood.outcome.kind != Kind::Damaged && !lastGood.outcome) {
    stopOn(kLastGood, lastGood.outcome);
  }
  committed_ = lastGood.values;
  writes_.last = {lastGood.mark, std::move(lastGood.values)};
  const SaveOutcome outcome = write();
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
  if (state_ == State::GivenUp) return givenUp();
  std::string reason;
  switch (folder_.check(reason, [this](const SaveFolder& folder) { return judge(folder); })) {
    case Hold::Kept: break;
    // Judged this copy's, with the save that it holds, if any: no damaged file is known there.
    case Hold::TakenAfresh:
      move(folder_.entry(kSave) == Entry::None ? Event::FoundNothing : Event::FoundOtherFile);
      break;
    case Hold::Unreachable: return {Kind::Unreadable, reason};
    case Hold::Lost:
      return giveUp({Kind::Lost, "your saved game's folder was moved or removed, and " + reason});
  }
  if (!folder_.lockSave(kSave)) {
    return giveUp({Kind::Lost, "another copy of the game uses " + kSave + " now"});
  }
  return {};
}

// A folder is this copy's to save in where it holds no save, or this copy's own save, such as the
// folder moved whole to another disk. A save there that cannot be read just now is neither taken
// nor given up on: it is judged again at the next write.
SaveFolder::Verdict SavedStore::judge(const SaveFolder& folder) {
  if (folder.entry(kSave) == Entry::None) return {};
  SaveReading save = inspect(folder, kSave, kWriteWait);
  switch (save.outcome.kind) {
    case Kind::Done: break;
    case Kind::Busy: return {Hold::Unreachable, "another program is using it"};
    case Kind::Unreadable:
    case Kind::Full:
    case Kind::Exhausted: return {Hold::Unreachable, save.outcome.reason};
    case Kind::Lost: return {Hold::Lost, "another program's file is in its place"};
    case Kind::Damaged:
    case Kind::Replaced: return {Hold::Lost, "another saved game is in its place"};
  }
  const Found found{save.mark, std::move(save.values), folder.entry(kSave) == Entry::Link};
  const Whose whose = whoseFile(found, writes_.last, writes_.tried, writes_.writer);
  if (whose.verdict == Whose::Verdict::Anothers) return {Hold::Lost, whose.found};
  return {};
}

// A save read, with what became of a journal beside it that was left by a write into another
// file: SQLite would have played it into this one.
SaveReading SavedStore::inspect(const SaveFolder& folder, std::string_view name,
                                std::chrono::milliseconds wait) {
  SaveReading reading = inspectSaveFile(folder / name, wait);
  if (!reading.journalSetAside.empty()) {
    notices_.emplace_back("A journal of a write that was cut off, " + saved_files::journalOf(name) +
                          ", was beside " + std::string(name) +
                          ", but it was left by a write into another file, such as before a "
                          "backup was put in its place. It has been set aside as " +
                          reading.journalSetAside + ", and " + std::string(name) +
                          " is read as it is.");
  }
  return reading;
}

// The one way into a state, as the table of moves has it. The damaged file is known only for as
// long as there is one.
void SavedStore::move(Event event) {
  state_ = nextState(state_, event);
  if (state_ != State::Damaged && state_ != State::SetAside) setAsideFrom_.reset();
}

// For the rest of the run, and told once. What stands at the path is not this copy's to lock.
// Told as a notice of saving, in the place of one that said the game would go on trying.
SaveOutcome SavedStore::giveUp(const SaveOutcome& outcome) {
  move(Event::Lost);
  whyGivenUp_ = outcome;
  folder_.unlockSave();
  notices_.push_back(
      {engine::withFirstLetter(
           outcome.reason +
               ". So as not to write over it, this copy saves nothing more. To play on from what "
               "is there now, start the game again; what is played until then is lost when the "
               "game closes.",
           true),
       true});
  hasToldOfFailure_ = true;
  return givenUp();
}

SaveOutcome SavedStore::givenUp() const {
  assert(state_ == State::GivenUp && !whyGivenUp_);
  return whyGivenUp_;
}

// A file that came to stand at the save's path as it was written is judged as what it is, once.
// A write refused as the folder was being moved is told as that, whatever the system said.
SaveOutcome SavedStore::write() {
  SaveOutcome outcome = writeOnce();
  if (outcome.kind == Kind::Replaced) outcome = writeOnce();
  if (outcome.kind == Kind::Replaced) {
    return {Kind::Unreadable, "another file was put in its place as it was written"};
  }
  return outcome;
}

SaveOutcome SavedStore::writeOnce() {
  if (SaveOutcome held = hold(); !held) return held;
  SaveOutcome outcome = look();
  if (outcome) {
    switch (state_) {
      case State::Absent: outcome = writeAnew({Replacing::What::Nothing}); break;
      case State::Standing: outcome = writeInPlace(); break;
      case State::Damaged: outcome = setAsideDamaged(); break;
      case State::SetAside:
        assert(setAsideFrom_);
        outcome = writeAnew({Replacing::What::That, *setAsideFrom_});
        break;
      case State::GivenUp: return givenUp();
    }
  }
  // The system's refusal of a name in a folder that has just gone from under the game is told
  // as what happened to the folder.
  if (outcome.kind == Kind::Unreadable && folder_.isMoved()) {
    return {Kind::Unreadable, "its folder was moved just now"};
  }
  return outcome;
}

// No file is taken for what this copy left there, but by what it is: what stands at the path now
// decides between writing anew and writing in place. The damaged file is known as it stood when it
// was found so: a backup copied into it since is no longer that file, but judged as what it is.
SaveOutcome SavedStore::look() {
  const Versioned looked = versionAt(folder_ / kSave);
  if (!looked.version) {
    if (looked.error != ENOENT) return {Kind::Unreadable, systemReason(looked.error)};
    move(Event::FoundNothing);
    return {};
  }
  move(setAsideFrom_ && looked.version != setAsideFrom_ ? Event::FoundOtherFile : Event::FoundFile);
  if (state_ == State::Damaged) setAsideFrom_ = looked.version;
  return {};
}

SaveOutcome SavedStore::writeInPlace() {
  // Once a program is seen to hold the file, frames no longer wait for it.
  const SaveOutcome outcome =
      updateSaveFile(folder_ / kSave, committed_, writes_,
                     isHeldByAnother_ ? std::chrono::milliseconds() : kWriteWait);
  isHeldByAnother_ = outcome.kind == Kind::Busy;
  if (outcome.kind == Kind::Lost) {
    return giveUp({Kind::Lost, "your saved game, " + kSave +
                                   ", was changed as the game ran: " + outcome.reason});
  }
  if (outcome.kind != Kind::Damaged) {
    move(afterWrite(outcome));
    return outcome;
  }
  // Damaged as the game runs: set aside like a file found so at the start, and told. Where it
  // cannot be looked at just now, it is looked at again at the next write.
  move(Event::FoundDamaged);
  isDamagedInPlay_ = true;
  const Versioned damaged = versionAt(folder_ / kSave);
  if (!damaged.version) return {Kind::Unreadable, systemReason(damaged.error)};
  setAsideFrom_ = damaged.version;
  return setAsideDamaged();
}

// The damaged file is looked at first, and known as it stood then.
SaveOutcome SavedStore::setAsideDamaged() {
  assert(state_ == State::Damaged && setAsideFrom_);
  int refusal = 0;
  setAside_ = setAside(kSave, refusal);
  if (setAside_.empty()) {
    move(Event::Refused);
    const std::string why = whyFolderUnwritable((folder_ / kSave).parent_path());
    return {Kind::Unreadable, "it is damaged and cannot be set aside: " +
                                  (why.empty() ? systemReason(refusal) : why)};
  }
  move(Event::CopiedAside);
  const SaveOutcome outcome = writeAnew({Replacing::What::That, *setAsideFrom_});
  // Saved afresh only where it is; else the failure is told after it.
  if (std::exchange(isDamagedInPlay_, false)) {
    notices_.emplace_back(
        "Your saved game was damaged as the game ran, and has been set aside as " + setAside_ +
        (outcome ? ". Your progress is saved afresh." : "."));
  }
  return outcome;
}

// A new file, in the place of nothing or of the damaged file set aside, never of what has come
// there since.
SaveOutcome SavedStore::writeAnew(const Replacing& replacing) {
  const SaveMark next = writes_.last.mark.next(writes_.writer);
  // Where the folder cannot be synced, the file may stand at the next write all the same.
  writes_.tried = Written{{StoredMark::State::Sound, next}, committed_};
  const SaveOutcome outcome = replaceSaveFile(folder_ / kSave, committed_, next, replacing);
  move(afterWrite(outcome));
  if (!outcome) return outcome;
  writes_.last = *std::exchange(writes_.tried, std::nullopt);
  folder_.lockSave(kSave);  // The new file.
  if (folder_.entry(kLastGood) == Entry::None) {
    replaceSaveFile(folder_ / kLastGood, committed_, next, {Replacing::What::Nothing});
  }
  return {};
}

bool SavedStore::persist(const SavedValues& changes) {
  for (const auto& [key, value] : changes) committed_[key] = value;
  lastFailure_ = write();
  if (!lastFailure_) {
    tellOfFailure(lastFailure_);
    return false;
  }
  // Once saving works again, the next failure is told as well.
  if (std::exchange(hasToldOfFailure_, false)) {
    notices_.push_back({"Your progress has been saved again.", true});
  }
  if (isPointOfProgress(changes)) renewLastGood();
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
void SavedStore::tellPlayer(const fs::path& folder, std::vector<Notice> notices,
                            int& savingNotice) {
  for (const Notice& notice : notices) logNotice(folder, notice.text);
  if (std::ranges::any_of(notices, &Notice::isOfSaving)) {
    engine::withdrawNotice(std::exchange(savingNotice, 0));
  }
  for (const Notice& notice : notices | std::views::reverse) {
    const int shown = engine::showNotice(notice.text, "Saved game");
    if (notice.isOfSaving && savingNotice == 0) savingNotice = shown;
  }
}

}  // namespace desktop
