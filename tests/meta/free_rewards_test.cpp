/*
 * Checks the two popups that give things away: donuts, by a video or a timed claim, and gems by a
 * video. The donut tests steer the clock and read the countdown, the count and the flight of the
 * donuts. Others tap during the close, or leave with and without a video, to show that nothing is
 * paid twice or for nothing.
 */
#include "map_popup_test.h"

namespace game {
namespace {

constexpr std::string_view kDonuts = "TotalLoliPopBooster";
constexpr std::string_view kReady = "Collect \n Reward";

class FreeDonutsTest : public MapPopupTest {
 protected:
  // Ready for input, with the countdown last set at that time.
  void openAt(const std::string& time) {
    // The popup opens before the clock moves, so its countdown has to follow the new time within
    // the wait below.
    openFromMap("MLS_Biscuits.png");
    clock().set(time);
    wait(0.95);
  }

  // Where the first donut is, half way through its flight.
  Vec2 donutHalfWayAfterVideo(bool isSeenByFlagAlone) {
    openFromMap("MLS_Biscuits.png");
    const int before = get(kDonuts);
    tap("Donut_Popup_VideoBtn.png");
    // Marks the video as finished through the shared state, 0.1 s after the tap, instead of
    // waiting for its usual end.
    if (isSeenByFlagAlone) {
      wait(0.1);
      state.isVideoFlag = VideoFlag::Finished;
    }
    // Waiting for the payment gives both routes the same starting moment, so that the two
    // positions can be compared.
    EXPECT_TRUE(waitUntil([&] { return get(kDonuts) == before + 3; }, kVideo));
    wait(0.75);
    const Vec2 donut = find("PA_Temp_CandyIcon.png").value().centre();
    // The flight is left to finish, so that the next call starts from a map that takes input.
    EXPECT_TRUE(waitUntil([this] { return isBackOnMap(); }, 2.2));
    return donut;
  }
};

TEST_F(FreeDonutsTest, TheCooldownLastsFiftyNineMinutesOrUntilAnotherDay) {
  // The text shows 59:59 less the time since the claim, without padding: 24:30 after it 35:29 is
  // left, and 52:55 after it 7:04 reads as 7:4. At 59:00 the claim is ready. Another day ends the
  // wait after 15 minutes, while the same day number a month later does not.
  const std::tuple<std::string, std::string, std::string_view> cases[] = {
      {"03-01T10:15:30", "03-01T10:40:00", "Come back after \n     35:29 mins"},
      {"03-02T10:15:30", "03-02T11:14:29", "Come back after \n     1:0 mins"},
      {"03-03T10:15:30", "03-03T11:14:30", kReady},
      {"03-04T00:00:00", "03-04T00:52:55", "Come back after \n     7:4 mins"},
      {"03-05T23:50:00", "03-06T00:05:00", kReady},
      {"03-07T10:15:30", "04-07T10:15:00", "Come back after \n     59:29 mins"}};
  const auto visit = [this](const std::string& time) {
    set("DailyRewardDate", wallClock().dayOfMonth());
    openAt("2026-" + time);
    tap("Donut_Popup_Claim.png");
  };
  for (const auto& [claimedAt, visitedAt, text] : cases) {
    SCOPED_TRACE(visitedAt);
    set(kDonuts, 0);
    clock().set("2026-" + claimedAt);
    visit(claimedAt);
    wait(2.2);
    EXPECT_TRUE(isBackOnMap());
    visit(visitedAt);
    EXPECT_TRUE(showsText(text));
    // Each claim pays 3, so the second visit makes 6 only if it was ready.
    EXPECT_EQ(get(kDonuts), text == kReady ? 6 : 3);
  }
}

TEST_F(FreeDonutsTest, AVideoAndTheTimedClaimBothPayButNoSecondVideoStarts) {
  openFromMap("MLS_Biscuits.png");
  tap("Donut_Popup_VideoBtn.png");
  wait(kVideo);
  // A fresh save holds 5 donuts; the video adds 3 here and the timed claim below another 3.
  EXPECT_EQ(get(kDonuts), 8);
  tap("Donut_Popup_VideoBtn.png");
  EXPECT_EQ(ads().shown.size(), 1u);
  tap("Donut_Popup_Claim.png");
  wait(2.2);
  EXPECT_EQ(get(kDonuts), 11);
  EXPECT_TRUE(isBackOnMap());
}

// Seen through the flag alone, the end of the video sends the donuts 20 higher in the popup.
TEST_F(FreeDonutsTest, AVideoEndSeenThroughTheFlagAloneSendsTheDonutsHigher) {
  const Vec2 usual = donutHalfWayAfterVideo(false);
  const Vec2 byFlag = donutHalfWayAfterVideo(true);
  EXPECT_NEAR(byFlag.x, usual.x, 0.01);
  // Half way through the flight only 10 of the 20 are gained, and the popup's scale of 1.3 makes
  // that 13 on the screen.
  EXPECT_NEAR(byFlag.y - usual.y, 20 / 2 * 1.3, 0.1);
}

TEST_F(FreeDonutsTest, TheCloseButtonStaysPutUnderADrag) {
  openFromMap("MLS_Biscuits.png");
  const Vec2 close = find("Setting_Close.png")->centre();
  // The drag crosses the popup; the tap below goes to the old place and must still hit the button.
  drag({512, 384}, {1000, 20});
  tap(close);
  wait(0.8);
  EXPECT_TRUE(isBackOnMap());
}

// The close pops out from 0.5 s to 0.7 s, when the popup goes; the other buttons are gone sooner.
TEST_F(FreeDonutsTest, EachTapOnTheClosingPopupsCloseIsHeardButOnlyTheFirstClosesIt) {
  constexpr auto kClose = "Setting_Close.png", kHeard = "PopupCloseSound.wav";
  const struct {
    double after;  // the first tap on the close
    const char* button;
    std::vector<std::string> heard;
  } taps[] = {
      {0.05, kClose, {kHeard, kHeard}},
      {0.65, kClose, {kHeard, kHeard}},
      {0.05, "Donut_Popup_VideoBtn.png", {kHeard}},
      {0.15, "Donut_Popup_Claim.png", {kHeard}},
  };
  for (const auto& tap : taps) {
    SCOPED_TRACE(testing::Message() << tap.button << " at " << tap.after << " s");
    const int donuts = get(kDonuts);
    openFromMap("MLS_Biscuits.png");
    takeSounds();
    // The loop variable hides the member function tap, hence this->.
    this->tap(kClose);
    wait(tap.after);
    // The button must still be showing, or the tap on it would prove nothing.
    ASSERT_TRUE(shows(tap.button));
    this->tap(tap.button);
    EXPECT_EQ(takeSounds(), tap.heard);
    // Brings the time since the first tap to 0.69 s, whatever the case. A close begun again at
    // 0.05 s would run on to 0.75 s and fail the check at 0.71 s.
    wait(0.69 - tap.after);
    EXPECT_TRUE(hasLayer("Donut_Shop"));
    wait(0.02);
    EXPECT_TRUE(isBackOnMap()) << "the close began again";
    EXPECT_TRUE(ads().shown.empty());
    EXPECT_EQ(get(kDonuts), donuts);
  }
}

using FreeGemsTest = MapPopupTest;

TEST_F(FreeGemsTest, PaysFiveWhenTheVideoEndsHoweverThePopupIsLeft) {
  for (const char* wayOut : {"SortGems_ClaimBtn.png", "Setting_Close.png"}) {
    SCOPED_TRACE(wayOut);
    set("TotalRuby", 12);
    openFromMap("MLS_VideoIcon.png");
    tap("SortGems_Yes.png");
    wait(kVideo);
    // The gems arrive with the end of the video, before either way out is tapped, and leaving adds
    // none.
    EXPECT_EQ(get("TotalRuby"), 17);
    tap(wayOut);
    // Watches the whole close, since the button could come back for a moment only.
    EXPECT_FALSE(waitUntil([this] { return shows("SortGems_Yes.png"); }, 0.8));
    EXPECT_TRUE(isBackOnMap());
    EXPECT_EQ(get("TotalRuby"), 17);
  }
}

TEST_F(FreeGemsTest, WithoutAVideoNothingIsPaidAndNoClaimButtonShows) {
  ads().hasRewarded = false;
  openFromMap("MLS_VideoIcon.png");
  tap("SortGems_Yes.png");
  // The failure message is up within 10.1 s and has to be dismissed before the popup can be
  // closed.
  wait(10.1);
  tap("Message_OK.png");
  tap("Setting_Close.png");
  EXPECT_FALSE(waitUntil([this] { return shows("SortGems_ClaimBtn.png"); }, 0.6));
  EXPECT_TRUE(isBackOnMap());
  EXPECT_EQ(get("TotalRuby"), 0);
}

}  // namespace
}  // namespace game
