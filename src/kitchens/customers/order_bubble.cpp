/*
 * Shows an order as rows of icons, each with a tick, and keeps account of what is still owed.
 * Items keep their index for good: serving only clears isOwed, and lookups by code skip what is
 * served. tickOff changes the account at once and the pictures later, while AfterDishCompletePopup
 * moves the icons that are left.
 */
#include "kitchens/customers/order_bubble.h"

#include "kitchens/cooking/props.h"

namespace game::kitchens {
namespace {

constexpr Vec2 kAnchor{0, 0.1f};
constexpr Vec2 kPatienceAt{38, 120};
constexpr double kOpeningSeconds = 0.2;
constexpr double kTickSeconds = 0.5;

// Heights in the bubble, by the number of dishes.
constexpr float kColumn = 91;
// The first index is the number of dishes less one, the second the row: two dishes stand at 48 and
// 128. An order can therefore hold three dishes at most.
constexpr float kIconRows[3][3] = {{88}, {48, 128}, {17, 88, 159}};
constexpr float kTickRows[3][3] = {{88}, {40, 120}, {17, 88, 159}};
constexpr float kTidiedRows[3][3] = {{76}, {40, 120}, {17, 88, 159}};

Sprite& addStanding(Node& bubble, std::string_view picture) {
  Sprite& sprite = addSprite(bubble, picture, {});
  sprite.setAnchor({0.5f, 0});
  return sprite;
}

}  // namespace

OrderBubble::OrderBubble(const StageSet& set, const Order& order, Callback patienceRunOut)
    : Sprite("Customer_Popup.png"),
      design_(set.design),
      patience_(addAt<PatienceBar>(kPatienceAt, 0, set.level.goalMode == GoalMode::Hearts,
                                   std::move(patienceRunOut))) {
  setAnchor(kAnchor);
  setScale(0);
  // While hidden, the bubble keeps its customer from counting as waiting. ThinkPopupOpen shows it
  // and lets it grow from scale 0.
  hide();
  for (const int code : order) {
    Sprite& icon = addStanding(*this, design_.orderIcon(code));
    Sprite& tick = addStanding(*this, "KD_Popup_Right_Icon.png");
    tick.hide();
    items_.push_back({code, &icon, &tick});
  }
  ChangePopupItemPOS();
}

void OrderBubble::ChangePopupItemPOS() {
  const int layout = itemCount() - 1;
  for (int row = 0; row < itemCount(); ++row) {
    items_[row].icon->setPosition({kColumn, kIconRows[layout][row]});
    items_[row].tick->setPosition({kColumn, kTickRows[layout][row]});
  }
}

std::vector<int> OrderBubble::owedCodes() const {
  std::vector<int> codes;
  for (const Item& item : items_) {
    if (item.isOwed) codes.push_back(item.code);
  }
  return codes;
}

int OrderBubble::firstOwed(int code) const {
  const auto isIt = [code](const Item& item) { return item.isOwed && item.code == code; };
  // Gives itemCount() when nothing matches. For an order {5, 5} with the first dish served, code 5
  // gives 1.
  return std::ranges::find_if(items_, isIt) - items_.begin();
}

int OrderBubble::iconsBefore(int code) const {
  const int icon = firstOwed(code);
  return icon < itemCount() ? icon : kIconPlaces;
}

Vec2 OrderBubble::landingOffset(int code) const {
  const float middle = kBubbleMiddle.y;
  const float heights[3][3] = {
      {middle, middle, middle}, {52, 126, 126}, {design_.service.firstOfThreeHeight, 80, 170}};
  // The row goes by how many dishes are owed, the column by the dish's index in the whole order.
  // Ask before tickOff clears the debt: with nothing owed, the row index would wrap around.
  return {kBubbleMiddle.x, heights[owedCodes().size() - 1][firstOwed(code)]};
}

void OrderBubble::ThinkPopupOpen(double delaySeconds) {
  run(sequence({delay(delaySeconds), engine::show(),
                call([this] { playSounds(design_.counter.PopupOpenSound); }),
                scaleTo(kOpeningSeconds, design_.counter.bubbleScale)}));
}

void OrderBubble::tickOff(int code, const ServeTiming& timing, float iconLingers) {
  Item& item = items_[firstOwed(code)];
  // Cleared before the animations run, so a second dish of the same code goes to the next icon
  // while this one still shows.
  item.isOwed = false;
  item.icon->run(sequence({delay(timing.landing + iconLingers), engine::hide()}));
  item.tick->run(
      sequence({delay(timing.tick), engine::show(), delay(kTickSeconds), engine::hide()}));
}

void OrderBubble::AfterDishCompletePopup() {
  const auto owed = owedCodes().size();
  int row = 0;
  for (const Item& item : items_) {
    if (!item.isOwed) continue;
    // With the first of three served, the others move to 40 and 120. The tick moves too, to be in
    // place when its dish is served. With nothing owed, the loop does not get here, so owed - 1 is
    // not taken from zero.
    const Vec2 place{kColumn, kTidiedRows[owed - 1][row++]};
    item.icon->setPosition(place);
    item.tick->setPosition(place);
  }
}

}  // namespace game::kitchens
