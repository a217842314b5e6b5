/*
 * Lays out the balances and a table-driven row of buttons, each of which opens its popup on the
 * map. The constructor keeps pointers to the two labels, and a per-frame timer refills them from
 * the store. A tap locks input, plays the press, and only then builds the popup, so nothing is
 * constructed for buttons that are not used.
 */
#include "map/map_panel.h"

#include "app/daily_tasks.h"
#include "meta/daily_task_popup.h"
#include "meta/donut_shop.h"
#include "meta/main_shop_screen.h"
#include "meta/setting_popup.h"
#include "meta/sort_on_gems_popup.h"

namespace game {
namespace {

struct Place {
  Vec2 usual;
  Vec2 wide;

  Vec2 onThisScreen() const { return state.isWideScreen() ? wide : usual; }
};

// One row of the button table. A fromLevel left at 0 sets no level condition.
struct PanelButton {
  std::string_view picture;
  Place place;
  std::unique_ptr<Node> (*makePopup)();
  int popupOrder;
  int fromLevel = 0;
};

// Gives every popup type a function of the same signature, so that the table can hold plain
// pointers and stay constexpr.
template <class SomePopup>
std::unique_ptr<Node> make() {
  return std::make_unique<SomePopup>();
}

constexpr int kDonutsLevel = 12;
constexpr PanelButton kButtons[] = {
    {"MLS_Setting.png", {{986, 730}, {980, 715}}, make<Setting_Popup>, 100000},
    {"MLS_Shop_Icon.png", {{915, 730}, {910, 715}}, make<MainShopScreen>, 1000000},
    {"MLS_VideoIcon.png", {{840, 730}, {840, 715}}, make<SortOnGems_Popup>, 10000},
    {"MLS_Biscuits.png", {{37, 730}, {42, 715}}, make<Donut_Shop>, 10000, kDonutsLevel},
    {"MLS_DailyTask.png", {{110, 730}, {110, 715}}, make<DailyTask_Popup>, 10000, kDailyTasksLevel},
};

constexpr Place kBalancesPlace{{526, 745}, {512, 738}};
constexpr Vec2 kCoinsAt{122, 29};
constexpr Vec2 kGemsAt{271, 29};
constexpr Color kBalanceColor{162, 83, 40};
constexpr float kWideZoom = 1.3f;
constexpr float kPressDip = 0.1f;
constexpr double kPressBeat = 0.1;
constexpr double kPressLock = 0.5;

// The dip comes off the zoom before the narrowing: a pressed button is 1.2 high on a wide screen
// and 0.9 on others, and its width is that times Scale_XY.
Vec2 panelScale(float dip = 0) {
  const float zoom = (state.isWideScreen() ? kWideZoom : 1) - dip;
  return {zoom * state.Scale_XY, zoom};
}

void onPanelButtonClick(GameLayer& map, Button& button, const PanelButton& entry) {
  logButton();
  // The lock of 0.5 s outlasts the press of two 0.1 s beats, so a second tap cannot start another
  // popup before the first is open.
  map.lockInputFor(kPressLock);
  const Vec2 pressed = panelScale(kPressDip);
  const Vec2 resting = panelScale();
  button.run(sequence({scaleTo(kPressBeat, pressed.x, pressed.y),
                       scaleTo(kPressBeat, resting.x, resting.y),
                       call([&map, &entry] { map.add(entry.makePopup(), entry.popupOrder); })}));
}

}  // namespace

MapPanel::MapPanel(GameLayer& map) {
  Sprite& balances = addSprite(*this, "MLS_Panel.png", kBalancesPlace.onThisScreen());
  // The labels are children of this picture, so they take its scale and their places are measured
  // on it.
  balances.setScale(panelScale());
  coins_ = &addLabel(balances, "", {.size = 30, .color = kBalanceColor}, kCoinsAt);
  gems_ = &addLabel(balances, "", {.size = 22, .color = kBalanceColor}, kGemsAt);
  CoinUpdate();
  scheduleEveryFrame("CoinUpdate", [this] { CoinUpdate(); });

  for (const PanelButton& entry : kButtons) {
    // Checked only while the panel is built: a newly earned button appears with the next map.
    if (openedLevel() < entry.fromLevel) continue;
    Button& button = addButton(*this, entry.picture, entry.place.onThisScreen());
    button.setScale(panelScale());
    button.setOnTap([&map, &button, &entry] { onPanelButtonClick(map, button, entry); });
  }
}

// Reading the store every frame spares every popup a call back to the map.
void MapPanel::CoinUpdate() {
  coins_->setText(std::to_string(state.TotalCoin.reload()));
  gems_->setText(std::to_string(state.TotalRuby.reload()));
}

}  // namespace game
