/*
 * Runs three offers through one flow, with what differs between them held in a Terms constant. The
 * constructor reloads the booster count and picks the booster or the gem wording by it. Continue
 * pays with a booster or else with gems, then closes, grants the rescue to the kitchen and removes
 * the popup; if neither can be paid, the shop opens over the offer, which stays. Close adds the
 * level-failed popup to the offer instead of removing the offer.
 */
#include "levels/rescue_offer.h"

#include "app/motions.h"
#include "app/routes.h"
#include "app/shared_state.h"
#include "levels/level_failed_popup.h"
#include "meta/main_shop_screen.h"

namespace game {
namespace {

constexpr float kZoom = 1.2f;
constexpr int kShopOrder = 1'000'000;
constexpr Vec2 kPanelAt{490, 410};
constexpr Vec2 kContinueAt{496, 265};
constexpr Vec2 kCloseAt{672, 542};
constexpr Vec2 kTitleAt{493, 584};
constexpr Vec2 kTextAt{503, 343};
constexpr Vec2 kCountAt{638, 386};
constexpr Vec2 kStockAt{598, 386};
constexpr Vec2 kBoosterAt{488, 450};
constexpr Vec2 kGemAt{660, 342};
constexpr float kGemPeak = 0.9f;
constexpr Color kInk{171, 106, 68};
constexpr TextStyle kTitleStyle{
    .size = 30, .color = {255, 251, 196}, .outline = {231, 112, 63}, .outlineWidth = 1};

}  // namespace

// Fields with a default need naming only where an offer departs from it: the customer offer keeps
// them all, and the time offer changes just lockOnClose.
struct RescueOffer::Terms {
  struct Wording {
    std::string_view title;
    std::string_view text;
    Vec2 textAt = kTextAt;
  };

  std::string_view className;
  Mirrored SharedState::*boosters;
  std::string_view icon;
  // A plain function pointer, so the lambdas below can capture nothing and must reach the kitchen
  // through the argument.
  void (*grant)(LevelHost&);
  Wording forBooster;
  Wording forGems;
  TextStyle textStyle = {.size = 25, .color = kInk};
  Vec2 gemAt = kGemAt;
  float gemScale = 0.3f;
  double lockOnClose = 0.1;
  bool collapsesWithDim = false;
};

namespace {

// The Terms constants last as long as the program, which terms_ relies on, being a reference. The
// price of 50 is written out in each forGems text, so a change of kGemPrice has to be made there
// too.
constexpr RescueOffer::Terms kMoreCustomers{
    .className = "ExtraCustomer_Popup",
    .boosters = &SharedState::TotalAddCustomerBooster,
    .icon = "SS_Icon_Item1.png",
    .grant = [](LevelHost& kitchen) { kitchen.AddCustomerMethod(); },
    .forBooster = {"Add Customers", "Add 3 Customers to level !"},
    .forGems = {"Out of Customer", "Buy +3 Customer for 50"},
};

constexpr RescueOffer::Terms kMoreTime{
    .className = "ExtraTime_Popup",
    .boosters = &SharedState::TotalAddTimeBooster,
    .icon = "SS_Icon_Item2.png",
    .grant = [](LevelHost& kitchen) { kitchen.AfterAddTimePopup(); },
    .forBooster = {"Add Time", "Use Add +30 Secounds!"},
    .forGems = {"Out of Time", "Buy +30 Secound for 50"},
    .lockOnClose = 0.45,
};

constexpr RescueOffer::Terms kSecondChance{
    .className = "SecondChance_Popup",
    .boosters = &SharedState::TotalAddSecondChanceBooster,
    .icon = "SS_Icon_Item3.png",
    .grant = [](LevelHost& kitchen) { kitchen.ResumeView(); },
    .forBooster = {"Second Chance", "Second chance to complete your goal!"},
    .forGems = {"Second Chance", "Buy Second Chance for 50", {492, 315}},
    // Its lines are the longest: set smaller, they leave room for the gem after the price.
    .textStyle = {.size = 23, .color = kInk, .box = {300, 73}},
    .gemAt = {659, 315},
    .gemScale = 0.7f,
    .collapsesWithDim = true,
};

}  // namespace

ExtraCustomer_Popup::ExtraCustomer_Popup() : RescueOffer(kMoreCustomers) {}
ExtraTime_Popup::ExtraTime_Popup() : RescueOffer(kMoreTime) {}
SecondChance_Popup::SecondChance_Popup() : RescueOffer(kSecondChance) {}

RescueOffer::RescueOffer(const Terms& terms)
    : Popup(terms.className, {.zoom = kZoom}), terms_(terms) {
  // This one count decides the form of the offer. With 0 held, the gem wording shows and the gem
  // grows to gemScale; with 1 or more, the booster wording shows and the gem stays at scale 0.
  const int held = (state.*terms.boosters).reload();
  const Terms::Wording& words = held > 0 ? terms.forBooster : terms.forGems;

  panel_ = &addSprite(content(), "SortCoin_Popup.png", kPanelAt);
  title_ = &addLabel(content(), words.title, kTitleStyle, kTitleAt);
  text_ = &addLabel(content(), words.text, terms.textStyle, words.textAt);
  stock_ = &addSprite(content(), "Offer_Stock.png", kStockAt);
  count_ = &addLabel(content(), format("X %d", held), {.size = 26, .color = kInk}, kCountAt);
  booster_ = &addSprite(content(), terms.icon, kBoosterAt);
  gem_ = &addSprite(content(), "KD_Upgrade_Popup_Ruby.png", terms.gemAt);
  continue_ = &addButton(content(), "SortGems_Yes.png", kContinueAt, [this] { ContinueMethod(); });
  close_ = &addButton(content(), "Setting_Close.png", kCloseAt, [this] { CloseMethod(); });

  popIn(*panel_, 0.05);
  popIn(*title_, 0.1);
  popIn(*text_, 0.1);
  popIn(*stock_, 0.13);
  popIn(*count_, 0.13);
  popIn(*continue_, 0.15);
  popIn(*close_, 0.25);
  booster_->setScale(0);
  scaleThrough(*booster_, 0.15, {1.1f, 0.9f});
  gem_->setScale(0);
  if (held < 1) scaleThrough(*gem_, 0.15, {kGemPeak, terms.gemScale});
}

void RescueOffer::ContinueMethod() {
  // The gems are tried only when no booster could be spent, so one tap never takes both. With 0
  // boosters and 60 gems, 50 gems go and 10 stay.
  if (!(state.*terms_.boosters).spend(1) && !state.TotalRuby.spend(kGemPrice)) {
    add(std::make_unique<MainShopScreen>(), kShopOrder);
    return;
  }
  beginClose({.sound = {}}, [this] { CallParent(); });
  popPartsOut();
}

void RescueOffer::CallParent() {
  // The LevelHost is looked up through the tree, so the grant must come before the removal.
  terms_.grant(*ancestor<LevelHost>());
  removeFromParent();
}

void RescueOffer::CloseMethod() {
  // The failed popup becomes a child of this offer, and its own search for a LevelHost passes up
  // through here. The offer must therefore stay in the tree.
  beginClose({.inputLock = terms_.lockOnClose},
             [this] { add(std::make_unique<LevelFailed_Popup>(), LevelFailed_Popup::kOrder); });
  if (terms_.collapsesWithDim) {
    collapseWithDim();
  } else {
    popPartsOut();
  }
}

void RescueOffer::popPartsOut() {
  popOut(*close_, 0.05);
  popOut(*title_, 0.05);
  popOut(*stock_, 0.09);
  popOut(*count_, 0.09);
  popOut(*booster_, 0.09);
  popOut(*text_, 0.1);
  popOut(*continue_, 0.15);
  scaleThrough(*gem_, 0.15, {kGemPeak, 0});
  popOut(*panel_, 0.25);
}

void RescueOffer::collapseWithDim() {
  popOut(*close_, 0.05);
  popOut(*continue_, 0.15);
  // The element type is spelled out because the pointers differ in type and a bare list would not
  // compile. These parts share one time with the dim, so they go together, after the two buttons.
  for (Node* part :
       std::initializer_list<Node*>{&dim(), title_, text_, stock_, count_, booster_, panel_}) {
    popOut(*part, 0.25);
  }
}

}  // namespace game
