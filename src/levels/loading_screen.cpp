/*
 * Shows a picture for the selected level's restaurant for a fixed time, then opens its kitchen.
 * The bar only runs for a set time and does not measure any work. A timer set in the constructor
 * calls ReplaceScreen, which looks the restaurant up again from the shared selection.
 */
#include "levels/loading_screen.h"

#include "app/loading_bar.h"
#include "app/restaurants.h"
#include "app/routes.h"
#include "app/shared_state.h"

namespace game {
namespace {

constexpr double kFillSeconds = 3;
// Slightly longer than the fill, so the bar is full before the scene changes.
constexpr double kShownSeconds = 3.1;
constexpr float kZoom = 1.25f;
constexpr Vec2 kPictureAt{516, 426};
constexpr Vec2 kBarAt{507, 190};
constexpr Vec2 kTipAt{514, 136};

}  // namespace

Loading_Screen::Loading_Screen() : GameLayer("Loading_Screen") {
  addSprite(*this, "Loading_BG.png", kScreenCentre);
  Layer& content = addContentLayer(kZoom);
  // A lookup that gives 0 falls back to the first picture.
  const int picture = std::max(1, RestaurantForLevel(state.SelectedLevel));
  addSprite(content, format("Loading_Item_%d.png", picture), kPictureAt).setScale(kZoom);
  addLoadingBar(content, kBarAt, kFillSeconds);
  addLabel(content, "Upgrade kitchen regularly and complete level easily.", {.size = 25}, kTipAt);
  scheduleOnce("ReplaceScreen", kShownSeconds, ReplaceScreen);
}

void Loading_Screen::ReplaceScreen() {
  if (const int kitchen = RestaurantForLevel(state.SelectedLevel)) {
    director().replaceScene(routes.kitchen(kitchen), kFadeSeconds);
  }
}

}  // namespace game
