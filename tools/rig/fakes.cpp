#include "rig/fakes.h"

#include "desktop/program/mixer_sound.h"
#include "desktop/system/file_bytes.h"
#include "engine/director.h"
#include "engine/fault.h"

namespace rig {
namespace {

using namespace engine;

constexpr double kVideoSeconds = 3;

Property::Dictionary entriesOf(const game::LevelData& level) {
  Property::Dictionary entries{
      {"isKeyAvailble", {level.hasKey}},
      {"TotalDishAvailable", {level.goalMode == game::GoalMode::Dishes}},
      {"SmileyAvailble", {level.goalMode == game::GoalMode::Hearts}},
      {"TotalCustomer", {static_cast<int>(level.customers.size())}},
      {"TotalGetCoin", {level.goal}},
      {"UseBurn", {level.noBurning}},
      {"UseDustbin", {level.noDustbin}},
      {"DontloseCustomer", {level.noLostCustomer}},
      {"TimeAvailable", {level.isTimed}},
      {"TotalTime", {level.seconds}},
  };
  int customer = 0;
  for (const game::Order& order : level.customers) {
    Property::Dictionary items;
    // Numbers start at 1, as the name is made before the item is added. A first order of codes 3
    // and 7 becomes Customer_1 with Item_1 = 3 and Item_2 = 7.
    for (const int code : order) items.push_back({format("Item_%zu", items.size() + 1), {code}});
    entries.push_back({format("Customer_%d", ++customer), {items}});
  }
  return entries;
}

}  // namespace

void StrictHost::log(std::string_view tag, std::string_view line) {
  lines.push_back(std::string(tag) + ": " + std::string(line));
}

void StrictHost::reportResource(std::string_view /*file*/, std::string_view problem) {
  throw Fault(std::string(problem));
}

void StrictHost::reportShortage(std::string_view file, std::string_view reason) {
  LoggingHost::reportShortage(file, reason);
  shortages.emplace_back(file, std::string(reason));
}

bool RecordingSound::isHeard(std::string_view name) {
  // The name is entered before the file is read, so a missing or damaged sound is reported only
  // the first time and counts as heard afterwards. A shortage takes the name out again, which is
  // what makes the next play read the file anew.
  const auto [known, isNew] = known_.emplace(name);
  if (!isNew) return true;
  try {
    const FileState file = desktop::readSound(resources_ / name).state;
    if (file != FileState::Whole) {
      host_.reportResource(
          name,
          (file == FileState::Missing ? "missing sound " : "damaged sound ") + std::string(name));
    }
  } catch (const Shortage& shortage) {
    known_.erase(known);
    host_.reportShortage(name, shortage.reason());
    return false;
  }
  return true;
}

bool ScriptedAds::isReady(std::string_view placement) const {
  return (placement == kRewarded && hasRewarded) || (placement == kInterstitial && hasInterstitial);
}

void ScriptedAds::show(std::string_view placement) {
  // The callbacks run after this call has returned, so they hold their own copy of the name. A
  // listener must have been set by then.
  const std::string name = shown.emplace_back(placement);
  director().overlay().after(0, [this, name] {
    listener_->videoStarted(name);
    director().overlay().after(kVideoSeconds,
                               [this, name] { listener_->videoFinished(name, finish); });
  });
}

void FrameClock::set(const std::string& localTime) {
  // Has mktime work out whether summer time applies, which strptime does not tell.
  std::tm time{.tm_isdst = -1};
  const char* end = strptime(localTime.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
  // strptime stops where the pattern ends, so anything left over after the seconds is refused
  // here.
  if (!end || *end) throw std::invalid_argument("not a time: " + localTime);
  // Counted in frames: now() stays on the set second for 60 ticks, then moves to the next.
  frames_ = std::int64_t{std::mktime(&time)} * kFramesASecond;
}

Property LevelFiles::readPropertyList(std::string_view name) {
  if (name != game::kLevelDataFile) return XmlFiles::readPropertyList(name);
  Property root = levelsFile.empty() ? XmlFiles::readPropertyList(name)
                                     : desktop::readXmlPropertyList(levelsFile);
  for (const auto& [number, level] : levels) {
    // The levels lie in the dictionary under the root's first entry.
    auto& all = std::get<Property::Dictionary>(
        std::get<Property::Dictionary>(root.value).front().value.value);
    // The first entry of a name is the one that is found.
    all.insert(all.begin(),
               {format("Level_%d_%d", number.first, number.second), {entriesOf(level)}});
  }
  return root;
}

std::string LevelFiles::fileName(std::string_view name) const {
  // Makes the same choice of file as readPropertyList. Entries in levels do not alter the name.
  if (name != game::kLevelDataFile || levelsFile.empty()) return XmlFiles::fileName(name);
  return levelsFile.string();
}

}  // namespace rig
