/*
 * Runs a dial down from full to empty and then calls back. The whole countdown is one action
 * sequence on the dial, so stopping the dial's actions also drops the callback.
 */
#include "kitchens/cooking/cook_timer.h"

namespace game::kitchens {

CookTimer::CookTimer(float scale, bool hasCover)
    : Sprite("Kachori_oil_Progress_BG_1.png"),
      dial_(
          addProgress(*this, "Kachori_oil_Progress_1.png", Sweep::Anticlockwise, size().centre())) {
  if (hasCover) cover_ = &addSprite(*this, "Kachori_oil_PG_Uppart_1.png", size().centre());
  setScale(scale);
  hide();
}

void CookTimer::countDown(Look look, double seconds, Callback atEnd) {
  const int number = static_cast<int>(look);
  setPicture(format("Kachori_oil_Progress_BG_%d.png", number));
  dial_.setPicture(format("Kachori_oil_Progress_%d.png", number));
  if (cover_) cover_->setPicture(format("Kachori_oil_PG_Uppart_%d.png", number));
  show();
  dial_.setPercent(100);
  // Hiding comes before the callback because the callback may start the next countdown, as a slot
  // does for its burn warning, and that shows the dial again.
  dial_.run(sequence(
      {progressFromTo(seconds, 100, 0), call([this] { hide(); }), call(std::move(atEnd))}));
}

void CookTimer::cancel() {
  dial_.stopActions();
  hide();
}

}  // namespace game::kitchens
