#include "map/reward_screen.h"

#include "app/motions.h"
#include "app/restaurants.h"
#include "app/routes.h"
#include "app/shared_state.h"
#include "map/restaurant_hub.h"

namespace game {
namespace {

struct Prize {
  Mirrored SharedState::*count;
  const char* name;
};

// In the order of the boosters' icons.
constexpr Prize kPrizes[] = {
    {&SharedState::TotalAddCustomerBooster, "Add Customer"},
    {&SharedState::TotalAddTimeBooster, "Add Time"},
    {&SharedState::TotalAddSecondChanceBooster, "Second Chance"},
    {&SharedState::TotalInstantCookBooster, "Instant Cook"},
    {&SharedState::TotalBurnProofBooster, "Burn Proofer"},
    {&SharedState::TotalPaisaDoubleBooster, "Paisa Double"},
    {&SharedState::TotalInstaServeBooster, "Instant Serve"},
    {&SharedState::TotalMagicDishBooster, "Magic Dish"},
};
constexpr int kAllPrizes = std::size(kPrizes);
constexpr int kBurnProofPrize = 5;

constexpr Vec2 kTitleAt{511, 663};
constexpr Vec2 kHintAt{511, 140};
constexpr Vec2 kRaysAt{501, 411};
constexpr Vec2 kGiftAt{507, 407};
constexpr Vec2 kCaptionAt{509, 270};
const TextStyle kCaptionStyle{.size = 30, .color = {255, 237, 52}};
constexpr float kOpenedRaysScale = 0.8f;
constexpr double kRevealSeconds = 0.2;
constexpr Vec2 kFlight{100, 400};
constexpr double kFlightSeconds = 0.5;

// False when there are too few.
bool spendKeys() {
  if (savedInt("KeyCollection") < kLevelsInBlock) return false;
  saveInt("KeyCollection", 0);
  if (addToSaved("KD_Level_Open", 1) > kLastLevel) saveBool("Second_World_UnLock", true);
  return true;
}

// The first gates give only the first few kinds.
int prizesOnOffer() {
  if (openedLevel() <= 11) return 3;
  return openedLevel() <= 21 ? 5 : kAllPrizes;
}

std::string captionOf(int prize) {
  const bool isClipped = prize == kBurnProofPrize && prizesOnOffer() == kAllPrizes;
  return format("X 1 %s Booster", isClipped ? "Burn Proofe" : kPrizes[prize - 1].name);
}

// 0 when no restaurant but the first begins there.
int restaurantBeginningAt(int level) {
  for (int index = 2; index <= std::ssize(kRestaurants); ++index) {
    if (restaurant(index).firstLevel == level) return index;
  }
  return 0;
}

void reveal(Node& node) {
  node.setScale(0);
  node.run(easeBackOut(scaleTo(kRevealSeconds, 1)));
}

}  // namespace

RewardScreen::RewardScreen() : Popup("RewardScreen", {.openSound = ""}) {
  // Only the first frame knows the parent: a hub has narrowed its level list already.
  content().setScale(0);
  after(0, [this] { content().setScale(ancestor<RestaurantHub>() ? 1 : state.Scale_XY, 1); });
  addDim(content(), 0).setOnTap([this] { onClickScreen(); });
  addSprite(content(), "RS_Text.png", kTitleAt);
  hint_ = &addSprite(content(), "RS_TaptoContinue.png", kHintAt);
  rays_ = &addSprite(content(), "RS_Rays.png", kRaysAt);
  rays_->run(forever(rotateBy(10, 720)));
  gift_ = &addSprite(content(), "RS_GiftBox.png", kGiftAt);
  gift_->run(forever(sequence({wobble(0.2, 1.2f), delay(0.5)})));
}

void RewardScreen::onClickScreen() {
  if (caption_) {
    flyOff();
  } else {
    openGift();
  }
}

void RewardScreen::openGift() {
  hasSpentKeys_ = spendKeys();
  const int prize = dice().between(1, prizesOnOffer());
  (state.*kPrizes[prize - 1].count).add(1);

  rays_->setScale(kOpenedRaysScale);
  gift_->stopActions();
  gift_->setPicture(format("SS_Icon_Item%d.png", prize));
  caption_ = &addLabel(content(), captionOf(prize), kCaptionStyle, kCaptionAt);
  reveal(*gift_);
  reveal(*caption_);
}

// Each further tap sends them off once more, so they speed up. The first flight to end changes the
// scene, and the rest go with the old one.
void RewardScreen::flyOff() {
  hint_->hide();
  caption_->run(moveBy(kFlightSeconds, kFlight));
  gift_->run(moveBy(kFlightSeconds, kFlight));
  after(kFlightSeconds, [this] { ReplaceScreen(); });
}

void RewardScreen::ReplaceScreen() {
  state.SelectedLevel = openedLevel();
  // The daily gift can come at a restaurant's first level too, long after its celebration.
  const int reached = hasSpentKeys_ ? restaurantBeginningAt(openedLevel()) : 0;
  if (reached != 0) {
    state.isPlayAreaFullyCompleted = true;
    state.WhichPlayAreaFullyCompleted = reached;
  }
  state.isLevelCompleted = openedLevel() <= kLastLevel;
  ReplaceLevelScreen();
}

}  // namespace game
