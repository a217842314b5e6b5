/*
 * Checks that the daily reward pays once a day, starts over after the fifth day and can be left
 * when the saved day is unknown. The main test restarts the game twice a day, once to be paid and
 * once to find nothing due, and then skips 24 hours.
 */
#include "map_popup_test.h"
#include "meta/daily_reware_popup.h"

namespace game {
namespace {

class DailyRewardTest : public MapPopupTest {
 protected:
  void restart() {
    launch();
    wait(5 + kOpening);
  }
};

TEST_F(DailyRewardTest, PaysEachOfSixDaysOnceAcrossRestarts) {
  struct Day {
    int coins, gems;
    std::size_t ticks;
    double collection;
  };
  const Day days[] = {{100, 0, 1, 2.5}, {250, 0, 2, 2.5}, {600, 0, 3, 2.5},
                      {0, 25, 4, 2.5},  {1000, 0, 5, 4},  {100, 0, 1, 2.5}};
  set("DailyRewardFirstTime", false);
  for (const Day& day : days) {
    SCOPED_TRACE(day.ticks);
    // Worked out before the restart because the reward is paid before the claim is tapped: from
    // 200 coins, the first day must show 300 at once.
    const std::pair paid(get("TotalCoin") + day.coins, get("TotalRuby") + day.gems);
    restart();
    EXPECT_EQ(std::pair(get("TotalCoin"), get("TotalRuby")), paid);
    EXPECT_EQ(all("DR_Ray.png").size(), day.ticks);

    tap("PAD_Claim.png");
    // The popup has to go within 0.1 s either side of the collection time, so between 2.4 s and
    // 2.6 s on the first day.
    wait(day.collection - 0.1);
    EXPECT_TRUE(hasLayer("DailyReware_Popup"));
    EXPECT_FALSE(isInputOn());
    wait(0.2);
    EXPECT_TRUE(isBackOnMap());

    restart();
    EXPECT_TRUE(isBackOnMap());
    EXPECT_EQ(std::pair(get("TotalCoin"), get("TotalRuby")), paid);
    clock().skip(24 * 60 * 60);
  }
}

TEST_F(DailyRewardTest, ADayOutOfRangePaysNothingAndCanBeLeft) {
  set("DailyRewardDay", 9);
  emptyScene().add(std::make_unique<DailyReware_Popup>());
  wait(kOpening);
  tap("PAD_Claim.png");
  EXPECT_EQ(get("TotalCoin"), 200);
  EXPECT_FALSE(hasLayer("DailyReware_Popup"));
  EXPECT_TRUE(isInputOn());
}

}  // namespace
}  // namespace game
