// The world map, the screen between levels: the restaurants on a picture that scrolls sideways. It
// is built anew on every entry, from the saved game and the shared state.
#pragma once

#include "app/game_layer.h"
#include "map/restaurant_button.h"

namespace game {

class MainLevelScreen : public GameLayer {
 public:
  static Scene createScene() { return sceneOf<MainLevelScreen>(); }

  MainLevelScreen();

  // Opens the hub of the selected level, if that level has one.
  void OpenPopup();
  // Celebrates the restaurant that has just been reached.
  void AfterLevelCompletedAnimation();

 private:
  void addLandscape();
  void greet();
  void onButtonClick(int index);
  RestaurantButton& buttonOf(int index) { return *restaurants_.at(index - 1); }

  std::vector<RestaurantButton*> restaurants_;
};

}  // namespace game
