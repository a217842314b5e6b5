// A fixture that opens an upgrade tab by itself, unscaled, and reads it as a player would.
#pragma once

#include <gmock/gmock.h>

#include "app/shared_state.h"
#include "rig/rig.h"
#include "upgrades/upgrade_tab.h"

namespace game {

class TabTest : public testing::Test {
 protected:
  static constexpr Vec2 kUpgradeButton{770, 160};
  static constexpr float kPanelLeft = 650;

  TabTest() { rig.launch(); }

  void setWallet(int coins, int gems) {
    rig.set("TotalCoin", coins);
    rig.set("TotalRuby", gems);
  }
  std::pair<int, int> wallet() const { return {rig.get("TotalCoin"), rig.get("TotalRuby")}; }

  void open(int restaurant, UpgradeKind kind) {
    rig.emptyScene().add(makeUpgradeTab(restaurant, kind));
    rig.wait(1);
    rig.takeSounds();
  }

  // The item's button, whichever look it has.
  rig::Shown tile(int item) const {
    auto tiles = rig.shown();
    std::erase_if(tiles, [](const rig::Shown& one) {
      return one.picture.find("_Item_") == std::string::npos && one.picture != "US_Lock_Box.png";
    });
    return tiles.at(item - 1);
  }
  void tapItem(int item) { rig.tap(tile(item).centre()); }
  int dotsOf(int item) const {
    const Box box = tile(item).box;
    const Box under{box.left, box.bottom - 10, box.right, box.bottom + 10};
    return static_cast<int>(std::ranges::count_if(rig.shown(), [&](const rig::Shown& one) {
      return one.picture.starts_with("US_Dot_") && under.contains(one.centre());
    }));
  }

  // The frontmost picture that is centred there, or "".
  std::string pictureAt(Vec2 centre) const {
    std::string picture;
    for (const rig::Shown& one : rig.shown()) {
      if ((one.centre() - centre).length() < 0.1f) picture = one.picture;
    }
    return picture;
  }

  // The item panel's texts in reading order, such as "Eggs | 3 | 5 | 500".
  std::string panel() const {
    auto labels = rig.shown();
    std::erase_if(labels, [](const rig::Shown& one) {
      return one.text.empty() || one.centre().x < kPanelLeft;
    });
    std::ranges::sort(labels, {}, [](const rig::Shown& one) {
      return std::pair(-std::lround(one.centre().y), one.centre().x);
    });
    std::string texts;
    for (const auto& label : labels) texts += (texts.empty() ? "" : " | ") + label.text;
    return texts;
  }

  rig::Rig rig;
};

}  // namespace game
