// The video card that stands in for a rewarded video ad, and its few seconds on screen.
#include "desktop/program/video_card.h"

#include "engine/button.h"
#include "engine/color_box.h"
#include "engine/director.h"

namespace desktop {
namespace {

using namespace engine;

constexpr double kSeconds = 3;
constexpr float kBarHeight = 10;
constexpr Color kBarColor{255, 198, 46};

}  // namespace

void VideoCard::show(std::string_view placement) {
  if (!isReady(placement)) return;
  // A button, so that no tap gets through to the game.
  Button& card = addButton(director().overlay(), "Video_Card.png", kScreenCentre);
  const Size size = card.size();
  card.setScale(kDesignSize.width / size.width, kDesignSize.height / size.height);
  ColorBox& bar = card.add(std::make_unique<ColorBox>(Size{size.width, kBarHeight}, kBarColor));
  bar.setScale(0, 1);
  bar.run(scaleTo(kSeconds, 1));
  card.run(sequence({call([this] { listener_->videoStarted(kRewarded); }), delay(kSeconds),
                     call([this] { listener_->videoFinished(kRewarded, Finish::Completed); }),
                     removeSelf()}));
}

}  // namespace desktop
