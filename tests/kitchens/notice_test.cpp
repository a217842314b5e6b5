// What the game tells as a level is played, here that a save has failed, holds the kitchen still
// and lets no click through to it.
#include <gmock/gmock.h>

#include "app/shared_state.h"
#include "full_disk.h"
#include "rig/rig.h"
#include "scratch_folder.h"

namespace game::kitchens {
namespace {

constexpr double kFrame = Director::kTick;

class UnderANotice : public testing::Test {
 protected:
  UnderANotice() {
    game.launch();
    game.set("FirstTimePA1", 1000);
  }

  // Any write of the game's fails, and the store opens its notice.
  void failToSave() {
    full.emplace();
    game.set("TotalRuby", 7);
    ASSERT_TRUE(game.showsText("Saved game"));
  }
  // A player's mouse: the press and the release come in different frames.
  void click(Vec2 point) {
    director().input().touchBegan(point);
    game.wait(3 * kFrame);
    director().input().touchEnded(point);
  }
  // Every picture and label of the kitchen, where it is and how full.
  std::vector<std::tuple<std::string, std::string, float, float, float>> look() const {
    std::vector<std::tuple<std::string, std::string, float, float, float>> all;
    for (const rig::Shown& one : game.shown()) {
      all.emplace_back(one.picture, one.text, one.box.left, one.box.bottom,
                       one.percent.value_or(-1));
    }
    return all;
  }
  std::vector<float> patience() const {
    std::vector<float> bars;
    for (const rig::Shown& one : game.shown()) {
      if (one.picture.starts_with("KD_PA_Progress_") && one.percent) bars.push_back(*one.percent);
    }
    return bars;
  }

  ScratchFolder save;
  rig::Rig game{{.saveFolder = save.path()}};
  std::optional<FullDisk> full;
};

TEST_F(UnderANotice, TheKitchenStandsStillAndAPressBegunBeforeItCooksNothing) {
  game.level(6, 1);
  game.wait(12);
  const std::vector<float> before = patience();
  ASSERT_FALSE(before.empty());
  const Vec2 noodles = game.find("PA1_Noodles_Raw.png").value().centre();
  director().input().touchBegan(noodles);
  game.wait(kFrame);
  failToSave();
  const auto still = look();
  game.wait(5);
  director().input().touchEnded(noodles);
  EXPECT_EQ(look(), still);

  game.wait(1);
  click(game.find("Message_OK.png").value().centre());
  game.wait(2);
  EXPECT_FALSE(game.showsText("Saved game"));
  EXPECT_FALSE(game.shows("PA1_Noodles_Pan_2.png"));
  const std::vector<float> after = patience();
  ASSERT_EQ(after.size(), before.size());
  EXPECT_LT(after.front(), before.front());
}

// A save that fails in the middle of a long wait is told in that frame, as in the window, and
// from then the kitchen stands still.
TEST_F(UnderANotice, ItHoldsTheKitchenFromTheFrameThatFailedToSave) {
  game.level(6, 1);
  game.wait(12);
  full.emplace();
  int frames = 0;
  std::optional<std::vector<float>> atTheNotice;
  game.afterEachFrame([&] {
    if (++frames == 30) state.TotalRuby.add(1);
    if (!atTheNotice && game.showsText("Saved game")) atTheNotice = patience();
  });
  game.wait(5);
  game.afterEachFrame(nullptr);
  ASSERT_TRUE(atTheNotice);
  EXPECT_EQ(patience(), *atTheNotice);
}

// A click on Yes spends a booster; so would any that passed through the notice over it.
TEST_F(UnderANotice, NoClickReachesTheOfferBelowBeforeAMomentAfterItsClose) {
  game.set("TotalAddCustomerBooster", 3);
  game.level(6, 1);
  ASSERT_TRUE(game.waitUntil([&] { return game.hasLayer("ExtraCustomer_Popup"); }, 200));
  game.wait(1.5);
  const Box yes = game.find("SortGems_Yes.png").value().box;
  // Where the notice's OK lies over Yes.
  const Vec2 spot{496, 265};
  ASSERT_TRUE(yes.contains(spot));
  director().input().touchBegan(spot);
  game.wait(kFrame);
  failToSave();
  ASSERT_TRUE(game.find("Message_OK.png").value().box.contains(spot));
  director().input().touchEnded(spot);
  game.wait(0.3);
  click(spot);
  EXPECT_TRUE(game.showsText("Saved game"));

  game.wait(1);
  click(spot);
  game.wait(0.13 - 3 * kFrame);
  click(spot);
  EXPECT_FALSE(game.showsText("Saved game"));
  EXPECT_TRUE(game.hasLayer("ExtraCustomer_Popup"));
  EXPECT_EQ(state.TotalAddCustomerBooster.value(), 3);

  game.wait(1);
  click(spot);
  EXPECT_EQ(state.TotalAddCustomerBooster.value(), 2);
}

}  // namespace
}  // namespace game::kitchens
