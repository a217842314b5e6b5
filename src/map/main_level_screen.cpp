/*
 * Assembles the world map and routes taps and greetings to popups. The constructor clears
 * leftovers of the last level, builds the scrolling restaurants, lays the fixed panel over them,
 * and then opens at most one greeting. The hub and the key popup learn their restaurant from
 * state.SelectedLevelScreen while they are being constructed, so it is set before either is made.
 */
#include "map/main_level_screen.h"

#include "app/restaurants.h"
#include "app/shared_state.h"
#include "map/find_key_popup.h"
#include "map/map_entry.h"
#include "map/map_panel.h"
#include "map/play_area_done_popup.h"
#include "map/restaurant_hub.h"
#include "meta/daily_reware_popup.h"

namespace game {
namespace {

// Narrowed by Scale_XY, each just fills the screen.
constexpr Size kView{1284.8f, 768};
constexpr Size kWideView{1528.4f, 768};
constexpr int kFirstRestaurantOnTheRight = 4;
constexpr int kPopupOrder = 1000000;
constexpr int kDonePopupOrder = 100000;

}  // namespace

MainLevelScreen::MainLevelScreen() : GameLayer("MainLevelScreen") {
  resetForMapEntry();
  addLandscape();
  add(std::make_unique<MapPanel>(*this));
  greet();
  DailyTaskInit();
}

void MainLevelScreen::addLandscape() {
  auto& view =
      add(std::make_unique<ScrollView>(state.isWideScreen() ? kWideView : kView,
                                       ScrollView::Axis::Horizontal, ScrollView::Ends::Stop));
  view.setScale(state.Scale_XY, 1);
  Sprite& background = addSprite(view.content(), "MLS_New_BG.png", {});
  background.setPosition(background.size().centre());
  view.setContentSize(background.size());

  // Indices count from 1 and buttonOf subtracts one, so the buttons must be pushed in table order
  // without gaps.
  for (int index = 1; index <= std::ssize(kRestaurants); ++index) {
    restaurants_.push_back(&view.content().add(
        std::make_unique<RestaurantButton>(index, [this, index] { onButtonClick(index); })));
  }
  // Once the fourth restaurant is open, the map starts at its right end instead of its left.
  if (buttonOf(kFirstRestaurantOnTheRight).isOpen()) view.jumpToPercent(100);
}

void MainLevelScreen::greet() {
  // Asking also clears what is due, so this must run just once per entry.
  switch (takeDueGreeting()) {
    case Greeting::DailyReward: add(std::make_unique<DailyReware_Popup>(), kPopupOrder); break;
    case Greeting::RestaurantFinished:
      add(std::make_unique<PlayArea_Done_Popup>(*this), kDonePopupOrder);
      break;
    case Greeting::Hub: OpenPopup(); break;
    case Greeting::None: break;
  }
}

void MainLevelScreen::onButtonClick(int index) {
  logButton();
  state.SelectedLevelScreen = index;
  if (buttonOf(index).isOpen()) {
    add(std::make_unique<RestaurantHub>(), kPopupOrder);
  } else {
    add(std::make_unique<FindKey_Popup>(*this), kPopupOrder);
  }
}

void MainLevelScreen::OpenPopup() {
  const int index = RestaurantForLevel(state.SelectedLevel);
  // With no restaurant for the level, nothing opens and the previous choice stays.
  if (index == 0) return;
  state.SelectedLevelScreen = index;
  add(std::make_unique<RestaurantHub>(), kPopupOrder);
}

void MainLevelScreen::AfterLevelCompletedAnimation() {
  // The lookup is bounds-checked and throws outside the table, so a valid index must have been
  // stored first.
  buttonOf(state.WhichPlayAreaFullyCompleted).celebrateOpening();
}

}  // namespace game
