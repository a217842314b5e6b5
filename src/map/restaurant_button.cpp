/*
 * Draws one restaurant on the map and works out its state from the saved game when it is
 * constructed. The opened level decides between the open and the blurred picture, the done tag and
 * the key counter. The celebration changes only the picture and the motion, never the state that
 * isOpen reports.
 */
#include "map/restaurant_button.h"

#include "app/motions.h"
#include "app/restaurants.h"
#include "app/saved_game.h"

namespace game {
namespace {

// The button's place is in the map's content, but the tag's is on the button itself.
struct Site {
  Vec2 at;
  std::string_view doneTag;
  Vec2 doneTagAt;
};

constexpr std::array<Site, kRestaurants.size()> kSites{{
    {{261, 344}, "MLS_Complete_tag_1.png", {159, 161}},
    {{655, 563}, "MLS_Complete_tag_1.png", {285, 83}},
    {{520, 189}, "MLS_Complete_tag_1.png", {561, 133}},
    {{1217, 538}, "MLS_Complete_tag_2.png", {105, 92}},
    {{1232, 193}, "MLS_Complete_tag_2.png", {85, 113}},
    {{1e8, 1e8}, "MLS_Complete_tag_2.png", {92, 83}},  // Out of sight: it has no levels.
}};

constexpr Vec2 kKeyCountAt{89, 23};
const TextStyle kKeyCountStyle{.size = 22, .outline = {13, 113, 25}, .outlineWidth = 2};
constexpr double kOpeningDelay = 1;
constexpr double kBeckonPause = 2;
constexpr int kSparksOrder = 100;

// The first restaurant is always open. With 40 keys needed, for example, an opened level of 40
// keeps a restaurant locked and 41 opens it.
bool isReached(int index) { return index == 1 || openedLevel() > restaurant(index).keysNeeded(); }

std::string pictureOf(int index, bool open) {
  return format(open ? "MLS_Level_%d.png" : "MLS_Level_Blur_%d.png", index);
}

}  // namespace

RestaurantButton::RestaurantButton(int index, Callback onTap)
    : Button(pictureOf(index, isReached(index)), std::move(onTap)),
      index_(index),
      isOpen_(isReached(index)) {
  const Site& site = kSites.at(index - 1);
  setPosition(site.at);
  if (openedLevel() > restaurant(index).lastLevel) addSprite(*this, site.doneTag, site.doneTagAt);
  // The first restaurant is open, so the short circuit keeps index 0 from being looked up.
  if (!isOpen_ && isReached(index - 1)) addKeyCounter();
}

Claim RestaurantButton::touchBegan(Vec2 point) {
  const Claim claim = Button::touchBegan(point);
  if (claim != Claim::None) logButton("Begin");
  return claim;
}

void RestaurantButton::touchMoved(Vec2 point) {
  logButton("MOVED");
  Button::touchMoved(point);
}

void RestaurantButton::addKeyCounter() {
  // The sixth counts only the keys of the fifth restaurant's levels.
  const int countsFrom =
      index_ == std::ssize(kRestaurants) ? restaurant(kPlayableRestaurants).firstLevel : 1;
  // Passing a gate empties KeyCollection, so the keys already spent are rebuilt from the whole
  // blocks passed. With blocks of ten, an opened level of 25 counted from 1 gives 24 / 10 * 10 =
  // 20. The max keeps the difference from going below zero.
  const int keysSpent =
      (std::max(openedLevel(), countsFrom) - countsFrom) / kLevelsInBlock * kLevelsInBlock;
  const int keysWon = cappedSum(keysSpent, savedInt("KeyCollection"));
  // Leaves out the levels before countsFrom, so that both numbers of the counter have the same
  // start.
  const int keysNeeded = restaurant(index_).keysNeeded() - (countsFrom - 1);
  Sprite& cap = addSprite(*this, "MLS_CapBackPart.png", size().centre());
  addLabel(cap, format("%d/%d", keysWon, keysNeeded), kKeyCountStyle, kKeyCountAt);
}

void RestaurantButton::celebrateOpening() {
  run(forever(sequence({delay(kBeckonPause), wobble(0.2)})));
  setPicture(pictureOf(index_, false));
  after(kOpeningDelay, [this] {
    // The sparks go on the parent, at the button's position there, so they do not wobble with the
    // button.
    addParticles(*parent(), "sceneUnlocked.plist", position(), kSparksOrder);
    setPicture(pictureOf(index_, true));
  });
}

}  // namespace game
