// The library's start entry, and the one place that knows every screen: it wires the routes.

#include <iostream>

#include "app/game_application.h"
#include "app/routes.h"
#include "kitchens/kitchen.h"
#include "map/main_level_screen.h"
#include "map/reward_screen.h"

namespace game {
namespace {

void wireRoutes() {
  routes.worldMap = MainLevelScreen::createScene;
  routes.kitchen = kitchens::Kitchen::createScene;
  routes.rewardScreen = [] { return std::make_unique<RewardScreen>(); };
}

}  // namespace
}  // namespace game

extern "C" engine::Application* brackmoor_start() {
  static std::unique_ptr<game::GameApplication> application;
  std::clog << "main: Brackmoor starts\n";
  game::wireRoutes();
  application = std::make_unique<game::GameApplication>();
  return application.get();
}
