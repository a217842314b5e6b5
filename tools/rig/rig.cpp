#include "rig/rig.h"

#include <utility>

#include "app/level_data.h"
#include "app/restaurants.h"
#include "app/routes.h"
#include "app/shared_state.h"
#include "engine/fault.h"

namespace rig {
namespace {

using namespace engine;

constexpr int kSixthKitchen = 6;

// Each frame waits for its commit to be tried, so that a run plays the same each time.
std::unique_ptr<Store> storeIn(const std::filesystem::path& folder) {
  if (folder.empty()) return std::make_unique<Store>();
  return std::make_unique<desktop::SaveWriter>(folder, desktop::SaveWriter::Pace::Waiting);
}

}  // namespace

std::filesystem::path resourceFolder() { return BRACKMOOR_RESOURCES; }

Rig::Rig(const Options& options)
    : host_(options.saveFolder.empty() ? std::filesystem::temp_directory_path()
                                       : options.saveFolder),
      store_(storeIn(options.saveFolder)),
      screen_(options.resources, options.frame, host_),
      sound_(options.resources, host_),
      files_(options.resources),
      random_(options.seed) {
  files_.levelsFile = options.levelsFile;
  clock_.set(options.clock);
  makeDirector();
}

void Rig::makeDirector() {
  director_.emplace(Ports{screen_, sound_, files_, *store_, clock_, random_, ads_, push_, host_});
}

void Rig::defineLevel(int level, int subLevel, game::LevelData data) {
  files_.levels[{level, subLevel}] = std::move(data);
}

void Rig::launch() {
  makeDirector();
  application_ = brackmoor_start();
  try {
    application_->launch();
  } catch (const Shortage&) {
    // Not launched: the level data, say, could not be read just now. Another launch tries again.
    application_ = nullptr;
    throw;
  }
  settle();
}

void Rig::set(std::string_view key, int value) {
  game::saveInt(key, value);
  if (isLaunched()) {
    const int chosen = game::state.SelectedLevel;
    game::loadMirroredState();
    // A level that has been chosen must not turn into another while it is played.
    if (game::state.SelectedSubLevel != 0) game::state.SelectedLevel = chosen;
  }
  settle();
}

std::string Rig::whyNotSaved() const {
  const auto* saved = dynamic_cast<const desktop::SaveWriter*>(store_.get());
  return saved ? saved->lastFailure().reason : "";
}

bool Rig::hasLevelData(int level, int subLevel) const {
  const Property& data = director().resources().propertyList(game::kLevelDataFile);
  const Property* levels = data.find("Vendalix_Data");
  // Data without its levels is the game's to report.
  return !levels || levels->find(format("Level_%d_%d", level, subLevel));
}

void Rig::level(int level, int subLevel, PreLevelBoosters boosters) {
  if (!isLaunched()) launch();
  const int restaurant = game::RestaurantForLevel(level);
  game::selectLevel(level, subLevel);
  if (restaurant != 0) game::state.SelectedLevelScreen = restaurant;
  game::state.BurnproofUse = boosters.burnProof;
  game::state.InstantCookUse = boosters.instantCook;
  game::state.DoubleMoneyUse = boosters.doubleMoney;
  show(game::routes.kitchen(restaurant != 0 ? restaurant : kSixthKitchen));
}

void Rig::worldMap() {
  if (!isLaunched()) launch();
  show(game::routes.worldMap());
}

Node& Rig::emptyScene() {
  if (!isLaunched()) launch();
  show(std::make_unique<Node>());
  director_->input().setEnabled(true);
  return *director_->scene();
}

void Rig::show(Scene scene) {
  director_->replaceScene(std::move(scene));
  settle();
}

// As in the window, what the store has to tell opens in the frame that found it.
void Rig::tick() {
  clock_.tick();
  director_->advance(Director::kTick);
  tellOfSaving();
  if (afterEachFrame_) afterEachFrame_();
}

void Rig::settle() {
  director_->settle();
  tellOfSaving();
}

void Rig::tellOfSaving() {
  auto* saved = dynamic_cast<desktop::SaveWriter*>(store_.get());
  if (saved && isLaunched()) saved->tellPlayer();
}

std::vector<std::string> Rig::takeSounds() { return std::exchange(sound_.effects, {}); }

}  // namespace rig
