/*
 * Pays the prize of the saved day, lays out five cards and plays a collection when the player
 * claims. The day is read once into today_, and the cards, the payment and the animation all find
 * their prize from it through prizeOf(). A claim closes at once when there is no day, goes through
 * OpenBox() for a boxed prize, or goes straight to flyToWallet(). The three ways meet in
 * ReplaceLevel(), which turns touches back on, so a new way must end there too.
 */
#include "meta/daily_reware_popup.h"

#include "app/motions.h"
#include "app/shared_state.h"
#include "meta/finger_follower.h"

namespace game {
namespace {

// The wallet is a pointer to a member of the shared state, so one table can pay into coins or
// gems.
struct Currency {
  Mirrored SharedState::*wallet;
  std::string_view icon;
  Vec2 walletAt;
};
constexpr Currency kCoins{&SharedState::TotalCoin, "DR_Coin_Icon.png", {389, 758}};
constexpr Currency kGems{&SharedState::TotalRuby, "DR_Ruby_Icon.png", {420, 758}};

struct Prize {
  int amount;
  const Currency* currency;
  Vec2 cardAt;
  bool isBoxed = false;
};
// The order is that of the days, and kDays follows from the table's length.
constexpr Prize kPrizes[] = {{100, &kCoins, {195, 400}},
                             {250, &kCoins, {355, 400}},
                             {600, &kCoins, {515, 400}},
                             {25, &kGems, {675, 400}},
                             {1000, &kCoins, {835, 400}, true}};
constexpr int kDays = std::size(kPrizes);

constexpr Vec2 kWindowAt{516, 412};
constexpr Vec2 kTitleInWindow{434, 352};
constexpr Vec2 kNoteAt{532, 260};
constexpr Vec2 kClaimAt{516, 150};
constexpr Vec2 kIconInCard{89, 123};
constexpr Vec2 kTickInCard{132, 19};
constexpr Vec2 kAmountInCard{78, 51};
constexpr Vec2 kUnboxedAmountAt = kScreenCentre - Vec2{0, 100};
constexpr Color kInk{104, 34, 34};
constexpr int kUnboxingShade = 180;

// Takes a day from 1 to kDays. The 0 that savedDay() may return would index before the table, so
// callers test for it first.
const Prize& prizeOf(int day) { return kPrizes[day - 1]; }

// A saved 0 or 6 gives 0: no card then counts as reached, nothing is paid, and the claim button
// just closes the popup.
int savedDay() {
  const int day = savedInt("DailyRewardDay");
  return day >= 1 && day <= kDays ? day : 0;
}

}  // namespace

DailyReware_Popup::DailyReware_Popup()
    : Popup("DailyReware_Popup", {.zoom = 1.3f}), today_(savedDay()) {
  Sprite& window = addSprite(content(), "DR_Popup.png", kWindowAt);
  Label& title = addLabel(window, "Daily Reward", {.size = 45}, kTitleInWindow);
  add(std::make_unique<FingerFollower>(title), FingerFollower::kOrder);
  addLabel(content(), "Don't worry if you miss a day,you won't loss your progress!",
           {.size = 25, .color = kInk}, kNoteAt);

  Button& claim = addButton(content(), "PAD_Claim.png", kClaimAt, [this] { AfterClaim(); });
  claim.setScale(0);
  // Two actions run side by side. This one brings the button up from nothing after half a second;
  // the next waits 2 seconds before each wobble, which leaves this one time to start first.
  claim.run(sequence({delay(0.5), wobble(0.2, 1.2f)}));
  claim.run(forever(sequence({delay(2), wobble(0.2)})));

  for (int day = 1; day <= kDays; ++day) addDay(day);
  if (today_ != 0) (state.*prizeOf(today_).currency->wallet).add(prizeOf(today_).amount);
}

// With today_ at 3, cards 1 to 3 share the first picture and get a tick, icon and amount, while
// cards 4 and 5 keep their own pictures bare. box_ is set when the boxed day itself is reached,
// which is what AfterClaim() tests.
void DailyReware_Popup::addDay(int day) {
  const Prize& prize = prizeOf(day);
  const bool isReached = day <= today_;
  Sprite& card = addSprite(content(), format("DR_Item_%d.png", isReached ? 1 : day), prize.cardAt);
  if (!isReached) return;
  addSprite(card, "DR_Ray.png", kTickInCard);
  if (prize.isBoxed) {
    box_ = &addSprite(content(), "DR_Box_1.png", prize.cardAt);
  } else {
    addSprite(card, prize.currency->icon, kIconInCard);
    addLabel(card, std::to_string(prize.amount), {.size = 36, .color = kInk}, kAmountInCard);
  }
}

void DailyReware_Popup::AfterClaim() {
  playSound("Common_Tap.wav");
  Touch_Disable();
  if (today_ == 0) {
    ReplaceLevel();
  } else if (box_) {
    // The steps add up to 1.5 seconds before OpenBox(): 0.5 waiting, 0.7 squashing and settling,
    // 0.3 with the open picture.
    box_->run(sequence({delay(0.5), scaleTo(0.5, 0.8f, 1.1f), scaleTo(0.2, 1),
                        call([this] { box_->setPicture("DR_Box_2.png"); }), delay(0.3),
                        call([this] { OpenBox(); })}));
  } else {
    flyToWallet(prizeOf(today_).cardAt);
  }
}

void DailyReware_Popup::OpenBox() {
  const Prize& prize = prizeOf(today_);
  addDim(content(), kUnboxingShade);
  addSprite(content(), "RS_Rays.png", kScreenCentre).run(forever(rotateBy(10, 720)));
  addSprite(content(), prize.currency->icon, kScreenCentre);
  addLabel(content(), std::to_string(prize.amount), {.size = 30}, kUnboxedAmountAt);
  flyToWallet(kScreenCentre);
}

void DailyReware_Popup::flyToWallet(Vec2 from) {
  const Currency* currency = prizeOf(today_).currency;
  ParticleEffect& trail = addParticles(content(), "coinCollect.plist", from);
  trail.stop();
  trail.setScale(0.5f);
  if (currency == &kGems) trail.setPicture(currency->icon);
  // The lambdas refer to the effect itself, which hangs in content(), and not to a local, so they
  // still hold when they run after this function has returned.
  const auto takeOff = [&trail] {
    trail.start();
    playSound("Coin collect.mp3");
  };
  trail.run(
      sequence({delay(1), call(takeOff), moveTo(1, currency->walletAt),
                call([&trail] { trail.stop(); }), delay(0.5), call([this] { ReplaceLevel(); })}));
}

// Removal comes last, as nothing may use the popup after it.
void DailyReware_Popup::ReplaceLevel() {
  Touch_Enable();
  removeFromParent();
}

}  // namespace game
