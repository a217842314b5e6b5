#include "rig/rig.h"

#include <ranges>
#include <utility>

#include "app/restaurants.h"
#include "app/routes.h"
#include "app/shared_state.h"

namespace rig {
namespace {

using namespace engine;

constexpr int kDragFrames = 18;
constexpr int kSixthKitchen = 6;

long framesIn(double seconds) { return std::lround(seconds * FrameClock::kFramesASecond); }

std::unique_ptr<Store> storeIn(const std::filesystem::path& folder) {
  if (folder.empty()) return std::make_unique<Store>();
  return std::make_unique<desktop::SavedStore>(folder);
}

void collectLayers(const Node& node, std::vector<std::string>& names) {
  if (!node.className().empty()) names.emplace_back(node.className());
  for (const auto& child : node.children()) collectLayers(*child, names);
}

std::optional<Shown> frontmost(std::vector<Shown> shown, std::string Shown::*field,
                               std::string_view wanted) {
  const auto found = std::ranges::find(shown | std::views::reverse, wanted, field);
  return found == shown.rend() ? std::nullopt : std::optional(*found);
}

}  // namespace

std::filesystem::path resourceFolder() { return BRACKMOOR_RESOURCES; }

Rig::Rig(const Options& options)
    : host_(options.saveFolder.empty() ? std::filesystem::temp_directory_path()
                                       : options.saveFolder),
      store_(storeIn(options.saveFolder)),
      screen_(resourceFolder(), options.frame, host_),
      sound_(resourceFolder(), host_),
      files_(resourceFolder()),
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
  application_->launch();
  settle();
}

void Rig::set(std::string_view key, int value) {
  game::saveInt(key, value);
  if (isLaunched()) game::loadMirroredState();
  settle();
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

void Rig::tick() {
  clock_.tick();
  director_->advance(Director::kTick);
  if (afterEachFrame_) afterEachFrame_();
}

void Rig::settle() {
  director_->settle();
  auto* saved = dynamic_cast<desktop::SavedStore*>(store_.get());
  if (saved && isLaunched()) saved->tellPlayer();
}

void Rig::wait(double seconds) {
  for (long frames = framesIn(seconds); frames > 0; --frames) tick();
  settle();
}

bool Rig::waitUntil(const std::function<bool()>& isSo, double mostSeconds) {
  for (long frames = framesIn(mostSeconds); frames > 0 && !isSo(); --frames) wait(Director::kTick);
  return isSo();
}

void Rig::tap(Vec2 point) {
  director_->input().touchBegan(point);
  director_->input().touchEnded(point);
  settle();
}

void Rig::tap(std::string_view picture) {
  const auto target = find(picture);
  if (!target) throw std::runtime_error("not on screen: " + std::string(picture));
  tap(target->centre());
}

void Rig::drag(Vec2 from, Vec2 to) {
  director_->input().touchBegan(from);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    director_->input().touchMoved(lerp(from, to, static_cast<float>(frame) / kDragFrames));
    tick();
  }
  director_->input().touchEnded(to);
  settle();
}

void Rig::back() {
  director_->input().backKeyReleased();
  settle();
}

std::vector<std::string> Rig::layers() const {
  std::vector<std::string> names;
  if (const Node* scene = director_->scene()) collectLayers(*scene, names);
  return names;
}

bool Rig::hasLayer(std::string_view name) const { return std::ranges::count(layers(), name) > 0; }

std::vector<Shown> Rig::shown() const {
  std::vector<Shown> result;
  for (const Drawing& drawing : director_->drawings()) {
    if (drawing.isParticle || std::holds_alternative<Color>(drawing.content)) continue;
    Shown& one = result.emplace_back(Shown{.box = drawing.box()});
    if (const auto* picture = std::get_if<const Picture*>(&drawing.content)) {
      one.picture = (*picture)->name;
    } else {
      one.text = std::get<const TextBlock*>(drawing.content)->text;
    }
    if (drawing.portion) one.percent = drawing.portion->percent;
  }
  return result;
}

std::vector<Shown> Rig::all(std::string_view picture) const {
  std::vector<Shown> result = shown();
  std::erase_if(result, [picture](const Shown& one) { return one.picture != picture; });
  return result;
}

std::optional<Shown> Rig::find(std::string_view picture) const {
  return frontmost(shown(), &Shown::picture, picture);
}

std::optional<Shown> Rig::findText(std::string_view text) const {
  return frontmost(shown(), &Shown::text, text);
}

std::vector<std::string> Rig::takeSounds() { return std::exchange(sound_.effects, {}); }

}  // namespace rig
