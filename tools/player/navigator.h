// Finds the way through the screens between two kitchens: the map and its popups, the hubs, the
// level list with its booster tutorials, and the key gates. It turns every offer down.
#pragma once

#include <map>

#include "player/hands.h"

namespace player {

enum class Tab { Levels = 1, Ingredients, Equipment };

// What the start panel tells.
struct SubLevel {
  int level = 0;
  int number = 0;
  std::string goalUnit;
};

class Navigator {
 public:
  // The buttons of a list that are on screen, by their numbers.
  using Tiles = std::map<int, Shown>;
  using TileReader = std::function<Tiles(const Glance&)>;

  explicit Navigator(Hands& hands) : hands_(hands) {}

  // From anywhere but a kitchen in play.
  void openHub(int restaurant, Tab tab);
  // Scrolls the hub's list to a button. Nothing when the list has no such button.
  std::optional<Shown> scrollTo(int number, const TileReader& tilesIn);

  // These are for the level list. While a booster tutorial runs, it decides what is played.
  bool isHeldByTutorial() const;
  // The sub-level that Play would start, which is none once the level is finished.
  std::optional<SubLevel> select(int level);
  void startSelected();
  // Does nothing unless ten keys are there to spend.
  void openKeyGate(int restaurant);

  void retryAfterLoss();
  int wallet() const;
  bool hasSeenFinale() const { return hasSeenFinale_; }

 private:
  bool dismissPopup(const Glance& glance);
  void enterFromMap(const Glance& glance, int restaurant);
  void press(const Glance& glance, std::string_view picture);

  Hands& hands_;
  bool hasSeenFinale_ = false;
};

}  // namespace player
