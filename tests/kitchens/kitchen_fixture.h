// Plays a kitchen by taps alone, with its tables as the recipe book. Every test starts with the
// tutorials done, and brings its own small level.
#pragma once

#include <gmock/gmock.h>

#include "app/prelude.h"
#include "kitchens/design/recipes.h"
#include "rig/rig.h"

namespace game::kitchens {

inline constexpr double kUntilPlay = 2.4;    // From the set-up.
inline constexpr double kUntilOrder = 4.5;   // From a customer's arrival...
inline constexpr double kUntilLost = 24.6;   // ...and so is this.
inline constexpr double kUntilBurnt = 25.1;  // From a tap on raw food, with first-launch equipment.
inline constexpr int kOutOfReach = 9000;     // A goal.

// A customer served in time tips a coin for each dish and one more.
constexpr int tipFor(int dishes) { return dishes + 1; }

// A tap on a picture, and all that is heard from then until the wait is over.
struct HeardTap {
  const char* picture;
  double thenWait;
  std::vector<std::string> heard;
  const char* thenShows = nullptr;
};

class KitchenTest : public testing::Test {
 protected:
  KitchenTest();

  // A level of the kitchen in which nothing is unlocked or introduced.
  static int plainLevel(int kitchen);
  static LevelData ordering(std::vector<Order> customers, int goal = kOutOfReach,
                            GoalMode mode = GoalMode::Coins);

  // Unlocks everything and gives that many places of each kind. The sixth kitchen, which has no
  // first-launch values, gets cook times of 5 s.
  void equip(int kitchen, int places);
  void giveBoosters(int each);
  // Opens the level's first sub-level and waits for play to start.
  void play(int level, const LevelData& data, rig::PreLevelBoosters boosters = {});

  const KitchenDesign& design() const { return *design_; }
  Vec2 onScreen(Vec2 onPlayLayer) const;
  void tapOnWorktop(Vec2 onPlayLayer) { game.tap(onScreen(onPlayLayer)); }
  void startCooking(const RawFoodDesign& food);
  // In the first slot and container, which must be free.
  void make(int code);
  void serve(int code);
  void makeAndServe(int code);
  void throwAway(const ManualStationDesign& station);
  void expectHeard(const std::vector<HeardTap>& taps);

  // What the HUD says is reached of the goal.
  int progress() const;
  // What a dish of the kitchen pays when set up now: the sum of what the save holds for its parts,
  // which the first launch fills in.
  int priceInSave(int kitchen, int code) const;
  int ordersShown() const { return std::ssize(game.all("Customer_Popup.png")); }
  bool waitForLayer(std::string_view name, double mostSeconds);
  // Waits until the popup listens, presses the button, and waits until the popup has gone.
  void takeOffer(std::string_view offer);
  void continueFromPause();

  rig::Rig game;

 private:
  void pressInPopup(std::string_view popup, std::string_view button);

  const KitchenDesign* design_ = nullptr;
  int goal_ = 0;
};

// For a test that runs in several kitchens; the parameter is the kitchen's number.
class EachKitchenTest : public KitchenTest, public testing::WithParamInterface<int> {
 protected:
  void playEquipped(const LevelData& data, int places = 1, rig::PreLevelBoosters boosters = {});
  // The code of a dish that every level of the kitchen can make.
  static int basicDish();
};

}  // namespace game::kitchens
