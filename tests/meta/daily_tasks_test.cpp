/*
 * Checks the daily tasks popup: claiming, swapping a claimed task for a video, and the gift for
 * claiming all. Progress is set in the save or earned by play before openTasks() goes through the
 * map to the popup. The tests then tap its buttons and read back the slot keys, counters and
 * balances.
 */
#include "app/daily_tasks.h"

#include <set>

#include "map_popup_test.h"

namespace game {
namespace {

constexpr std::string_view kClaim = "DT_Button_1.png";
constexpr std::string_view kWaiting = "DT_Button_2.png";
constexpr std::string_view kSwap = "DT_Button_3.png";
constexpr std::string_view kGift = "DT_Gift_1.png";

class DailyTasksTest : public MapPopupTest {
 protected:
  // Slot n holds task n, so the tests know which counter fills which slot.
  DailyTasksTest() {
    for (int slot = 1; slot <= kTasksADay; ++slot) set(taskSlotKey(slot), slot);
  }

  void openTasks() { openFromMap("MLS_DailyTask.png"); }
  void claimAll() {
    for (int slot = 1; slot <= kTasksADay; ++slot) set(taskClaimedKey(slot), true);
  }
};

TEST_F(DailyTasksTest, ATaskPaysOnceAndOnlyWhenItsTargetIsReached) {
  set("DTTotalServeCustomer", 30);
  set("DTTotalKeyCNT", 2);
  openTasks();
  // The surplus is cut off on opening: 30 becomes 25, in the save as well.
  EXPECT_TRUE(showsText("25/25"));
  EXPECT_EQ(get("DTTotalServeCustomer"), 25);
  EXPECT_FALSE(state.isServeCustomerDT);
  EXPECT_TRUE(state.isKeyCNTDT);
  // Two of three keys make 66.7 percent, which shows as 66.
  EXPECT_EQ(all("DT_Task_Progress.png").at(1).percent, 66);

  tap(all(kWaiting).at(0).centre());
  tap(kClaim);
  EXPECT_EQ(get("TotalCoin"), 300);
  EXPECT_TRUE(showsText("0/25"));
  EXPECT_FALSE(get("DCUnLock_2"));

  set("DTTotalServeCustomer", 25);
  // A full counter after the claim must not bring the claim button back; the slot only offers a
  // swap.
  openTasks();
  EXPECT_FALSE(shows(kClaim));
  EXPECT_TRUE(shows(kSwap));
}

TEST_F(DailyTasksTest, PlayCountsTowardsTodaysTasksAfterARestart) {
  set("DTTotalServeCustomer", 24);
  playForOneCustomer();
  wait(12);
  tap("PA1_Pasta_Bowl_2.png");
  wait(2);
  openTasks();
  EXPECT_TRUE(showsText("25/25"));
  tap(kClaim);
  EXPECT_TRUE(get("DCUnLock_1"));
}

TEST_F(DailyTasksTest, ASwapNeverRepeatsAnotherSlotAndMayPayAtOnce) {
  set("DTTotalServeCustomer", 25);
  std::set<int> drawn;
  for (int round = 0; round < 40; ++round) {
    set("DCUnLock_1", true);
    set("DTTotalCoinCNT", 1500);
    openTasks();
    tap(kSwap);
    wait(kVideo);
    ASSERT_FALSE(get("DCUnLock_1"));
    drawn.insert(get("DCArray_1"));
    // The counters for tasks 1 and 8 are already full, so drawing either can be claimed at once.
    EXPECT_EQ(shows(kClaim), get("DCArray_1") == 1 || get("DCArray_1") == 8);
  }
  // Tasks 2 and 3 sit in the other slots. Were the six left equally likely, forty rounds would
  // miss a given one with a chance of about 0.07%.
  EXPECT_THAT(drawn, testing::ElementsAre(1, 4, 5, 6, 7, 8));
}

TEST_F(DailyTasksTest, NoTapReachesThePopupWhileAVideoIsAwaited) {
  claimAll();
  ads().hasRewarded = false;
  openTasks();
  tap(all(kSwap).at(0).centre());
  // This tap and the next fall into the wait for the video and must be lost, so the late video
  // swaps the first slot only.
  tap(all(kSwap).at(1).centre());
  tap("Setting_Close.png");
  wait(2);
  ads().show(VideoAds::kRewarded);  // It comes late.
  wait(kVideo);
  EXPECT_FALSE(get("DCUnLock_1"));
  EXPECT_TRUE(get("DCUnLock_2"));
}

TEST_F(DailyTasksTest, TheThirdClaimUnlocksTheGiftOnceADay) {
  claimAll();
  set("DCUnLock_2", false);
  set("DTTotalKeyCNT", 3);
  openTasks();
  // With two tasks claimed the gift is still locked, so tapping it opens nothing.
  tap("DT_Gift_2.png");
  EXPECT_FALSE(get("GiftBoxOpen"));
  tap(kClaim);
  wait(0.6);
  EXPECT_EQ(find("DT_MainProgress.png")->percent, 100);
  tap(kGift);
  EXPECT_TRUE(hasLayer("RewardScreen"));
  openTasks();
  EXPECT_FALSE(shows(kGift));

  set("DTTotalServeCustomer", 25);
  // A launch on another day clears claims and counters. The reward date moves along so that the
  // daily reward does not come up over the map.
  clock().skip(24 * 60 * 60);
  set("DailyRewardDate", wallClock().dayOfMonth());
  launch();
  openTasks();
  EXPECT_EQ(all(kWaiting).size(), 3u);
  EXPECT_EQ(get("DTTotalServeCustomer"), 0);
  claimAll();
  openTasks();
  EXPECT_TRUE(shows(kGift));
}

TEST_F(DailyTasksTest, TheGiftTakesNoTapOnceThePopupIsClosing) {
  claimAll();
  openTasks();
  tap("Setting_Close.png");
  wait(0.2);
  tap(kGift);
  wait(0.5);
  EXPECT_FALSE(get("GiftBoxOpen"));
  EXPECT_TRUE(isBackOnMap());
}

}  // namespace
}  // namespace game
