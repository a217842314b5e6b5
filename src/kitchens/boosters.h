// The three in-play boosters. A donut renews the patience of the least patient customer, a magic
// dish serves that customer's order, and an instant serve serves everybody. One is spent only when
// it has done something.
#pragma once

#include "kitchens/cooking/worktop.h"
#include "kitchens/hud/booster_button.h"
#include "kitchens/service.h"

namespace game::kitchens {

class Boosters {
 public:
  enum class Outcome { NoButton, NoneLeft, Used };

  Boosters(const StageSet& set, Node& hud, Counter& counter, Service& service, Worktop& worktop);

  BoosterButton& button(PlayBooster booster) { return buttons_[static_cast<int>(booster)]; }
  // The buttons before this one take no taps until it, or a later one, has been tapped.
  void holdButtonsBefore(PlayBooster booster) { firstUsable_ = booster; }
  Outcome tap(Vec2 point);

 private:
  // Reads the counts from the save again.
  void ScheduleMethod();
  Outcome use(PlayBooster booster);
  bool endsIntroduction(PlayBooster booster) const;
  bool act(PlayBooster booster);
  bool ServeCandy();
  bool MagicDishServe();
  bool InstantDishServe();
  bool serveOrder(PlayBooster booster, Customer& customer);
  void flyTo(const Customer& customer, PlayBooster booster);

  const StageSet& set_;
  Counter& counter_;
  Service& service_;
  Worktop& worktop_;
  std::vector<BoosterButton> buttons_;
  PlayBooster firstUsable_ = PlayBooster::Candy;
};

}  // namespace game::kitchens
