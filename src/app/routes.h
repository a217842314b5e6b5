// The ways back up. Screens lead to each other in a circle, but a room may include only those below
// it; so a call upwards goes through here, and src/start.cpp wires each route to its screen.
#pragma once

#include <functional>

#include "app/prelude.h"

namespace game {

struct Routes {
  std::function<Scene()> worldMap;
  // The kitchen of that number, 1 to 6, set up for the selected level.
  std::function<Scene(int kitchen)> kitchen;
  // The key reward screen, to be added over whatever opens it.
  std::function<std::unique_ptr<Node>()> rewardScreen;
};

extern Routes routes;

// Leaves for the world map.
inline void ReplaceLevelScreen() { director().replaceScene(routes.worldMap()); }

// What the popups of a level need of the kitchen that they lie on: ancestor<LevelHost>().
class LevelHost {
 public:
  virtual ~LevelHost() = default;
  virtual int kitchenNumber() const = 0;
  // After a pause or a second chance.
  virtual void ResumeView() = 0;
  // The grants of the offers of three more customers and of more time.
  virtual void AddCustomerMethod() = 0;
  virtual void AfterAddTimePopup() = 0;
};

// What the shop needs of a parent that has opened it for a tutorial.
class ShopTutorialHost {
 public:
  virtual ~ShopTutorialHost() = default;
  virtual void AfterIndication() = 0;
};

}  // namespace game
