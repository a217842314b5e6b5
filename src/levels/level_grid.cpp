/*
 * Fills a scrolling view with level buttons and a gift box and sets them out as a grid. The order
 * of steps in the constructor matters: the buttons must exist before markSelected changes their
 * pictures, and the gift box is added last because layOut places children in the order they were
 * added. levels_ holds the range without gaps, so a level is found at its number minus the range's
 * first.
 */
#include "levels/level_grid.h"

#include "app/motions.h"

namespace game {
namespace {

constexpr Vec2 kViewAt{184, 163};
constexpr Size kViewSize{440, 366};
constexpr int kColumns = 3;
constexpr int kSpareRows = 2;
constexpr float kMargin = 10;
constexpr float kFirstRowDepth = 60;
constexpr Vec2 kGap{25, 23};
constexpr double kGlideSeconds = 1;

constexpr Vec2 kKeyOnButton{110, 45};
constexpr Vec2 kNumberOnButton{57, 58};
constexpr Vec2 kCountOnGift{59, 13};
constexpr int kFirstSmallNumber = 99;
constexpr Color kNumberInk{53, 21, 4};

float slowingDown(float fraction) { return 1 - std::pow(1 - fraction, 5.f); }

}  // namespace

LevelGrid::LevelGrid(LevelRange range, int opened, std::function<void(int)> onLevel,
                     Callback onGift)
    : ScrollView(kViewSize, Axis::Vertical, Ends::Bounce), range_(range), opened_(opened) {
  setPosition(kViewAt);
  for (int level = range.first; level <= range.last; ++level) {
    levels_.push_back(&addLevelButton(level, onLevel));
  }
  addGiftBox(std::move(onGift));
  markSelected(opened);
  layOut();
}

Button& LevelGrid::addLevelButton(int level, const std::function<void(int)>& onLevel) {
  Button& button = addButton(content(), "MLS_Lock_Icon.png", {});
  if (level <= opened_) {
    // An opened level alone gets this handler, which keeps its own copy of onLevel because the
    // reference may not outlive the constructor.
    button.setOnTap([onLevel, level] { onLevel(level); });
    if (!isKeyWon(level)) addSprite(button, "MLS_Key.png", kKeyOnButton);
  }
  const float size = level < kFirstSmallNumber ? 43 : 35;
  addLabel(button, std::to_string(level), {.size = size, .color = kNumberInk, .bold = true},
           kNumberOnButton);
  return button;
}

void LevelGrid::addGiftBox(Callback onGift) {
  gift_ = &addButton(content(), "LS_GiftBox.png", {}, std::move(onGift));
  addLabel(*gift_, format("%d/%d", keysHeld(), kKeysForGift), {.size = 18}, kCountOnGift);
  gift_->setVisible(opened_ <= range_.last);
  if (keysHeld() == kKeysForGift) gift_->run(forever(sequence({wobble(0.2, 1.2f), delay(0.2)})));
}

void LevelGrid::layOut() {
  // Needs at least one level in the range, since front() of an empty vector is undefined.
  const Size tile = levels_.front()->size();
  // Rounds up to whole rows: 10 levels give 12 / 3 = 4, and the spare rows make 6. After 30 levels
  // the gift box is slot 30, alone in row 10, which only the spare rows make room for.
  const int rows = (static_cast<int>(levels_.size()) + kColumns - 1) / kColumns + kSpareRows;
  const float height = static_cast<float>(rows) * (tile.height + kMargin);
  setContentSize({kViewSize.width, height});

  const Vec2 first{tile.width / 2 + kMargin, height - kFirstRowDepth};
  int slot = 0;
  for (const auto& button : content().children()) {
    const auto [row, column] = std::div(slot++, kColumns);
    button->setPosition(first + Vec2{static_cast<float>(column) * (tile.width + kGap.x),
                                     static_cast<float>(-row) * (tile.height + kGap.y)});
  }
}

void LevelGrid::glideTo(float percent) {
  const auto begin = [this, percent](Node&) {
    // Halfway through the time the eased fraction is already 1 - 0.5^5, about 0.97, so a target of
    // 60 stands near 58.
    return [this, percent](float fraction) { jumpToPercent(percent * fraction); };
  };
  run(Action(kGlideSeconds, begin).easedBy(slowingDown));
}

void LevelGrid::markSelected(std::optional<int> selected) {
  for (int level = range_.first; level <= range_.last; ++level) {
    const char* plain = level > opened_ ? "MLS_Lock_Icon.png" : "MLS_UnLock_Icon.png";
    // An empty selection equals no level, so it clears the mark, as does a number outside the
    // range.
    levels_[level - range_.first]->setPicture(level == selected ? "MLS_Selected_Icon.png" : plain);
  }
}

void LevelGrid::stopGiftPulse() {
  gift_->stopActions();
  // A pulse stopped midway would leave the box at an odd size.
  gift_->setScale(1);
}

}  // namespace game
