// Lessons and booster introductions, played by tapping where the hand points.
#include <cmath>
#include <map>

#include "kitchen_fixture.h"

namespace game::kitchens {
namespace {

using testing::ElementsAre;

class Tutorial : public KitchenTest {
 protected:
  std::optional<rig::Shown> hand() const {
    const auto first = game.find("PA_Hand_1.png");
    return first ? first : game.find("PA_Hand_2.png");
  }

  Vec2 shifted(Vec2 point, Vec2 by) const { return point + onScreen(by) - onScreen({}); }
  Vec2 fingertip() const { return shifted(hand()->centre(), {-52, 29}); }

  // Returns the number of taps, and checks that the spotlight is on each of them.
  int followTheHand() {
    constexpr Vec2 kHole{-137, -112};
    constexpr float kHoleRadius = 70;
    const float shadeScale = design().guidance.shadeScale;
    int taps = 0;
    for (game.wait(2); hand() && taps < 10; game.wait(2), ++taps) {
      const Vec2 fingertip = this->fingertip();
      const Vec2 hole = shifted(game.find("IndicationBG.png")->centre(), kHole * shadeScale);
      EXPECT_LT((fingertip - hole).length(), kHoleRadius) << "tap " << taps;
      game.tap(fingertip);
    }
    return taps;
  }

  // Taps where the hand points until nothing is pending, which the serve that ends a lesson of the
  // noodle bar makes so.
  void finishNoodleLesson() {
    for (int taps = 0; taps < 10 && game.get("FirstTimePA1") != kNothingPending; ++taps) {
      game.wait(2);
      game.tap(fingertip());
    }
    ASSERT_EQ(game.get("FirstTimePA1"), kNothingPending);
  }

  // Taps where the hand points, so many times.
  void followTheHandFor(int taps) {
    for (int tap = 0; tap < taps; ++tap) {
      game.wait(2);
      game.tap(fingertip());
    }
  }

  std::vector<rig::Shown> customers() const {
    std::vector<rig::Shown> shown = game.shown();
    std::erase_if(shown, [](const rig::Shown& one) { return !one.picture.starts_with("PA_Ch"); });
    return shown;
  }

  // In seconds from the serve.
  struct WalkOut {
    bool toTheLeft = false;
    double from = 0;
    double goneAt = 0;
    double nextOrderAt = 0;
  };
  // Follows the customer who was just served at that place of the counter frame by frame, until
  // it has gone and the next customer's order shows.
  WalkOut watchWalkOut(int counterSlot) {
    const float atCounter = onScreen(design().counter.slots[counterSlot - 1]).x;
    const std::vector<rig::Shown> atFirst = customers();
    const auto standing = std::ranges::find_if(atFirst, [atCounter](const rig::Shown& one) {
      return std::abs(one.centre().x - atCounter) < 1;
    });
    if (standing == atFirst.end()) {
      ADD_FAILURE() << "no customer at counter place " << counterSlot;
      return {};
    }
    const std::string picture = standing->picture;
    WalkOut walk;
    for (double time = kFrame; time < 12 && !walk.nextOrderAt; time += kFrame) {
      game.wait(kFrame);
      const std::optional<rig::Shown> seen = game.find(picture);
      if (!walk.from && (!seen || seen->centre().x != atCounter)) {
        walk.from = time;
        walk.toTheLeft = seen && seen->centre().x < atCounter;
      }
      if (!walk.goneAt && !seen) walk.goneAt = time;
      if (walk.goneAt && ordersShown() == 1) walk.nextOrderAt = time;
    }
    return walk;
  }

  static constexpr double kFrame = 1 / 60.0;
  static constexpr double kLeaveDelay = 0.7;
  static constexpr int kNothingPending = 1000;
};

TEST_F(Tutorial, EveryLessonIsFinishedByFollowingTheHandAndTheLevelGoesOn) {
  const struct {
    int level;
    const char* key;
    int stageBefore;
    std::vector<Order> orders;
    int taps;
    int stageAfter;
  } lessons[] = {
      {1, "FirstTimePA1", 0, {{1}, {6}}, 4, 1000},
      {3, "FirstTimePA1", 1000, {{2}}, 4, 1000},
      {5, "FirstTimePA1", 1000, {{3}}, 5, 1000},
      {7, "FirstTimePA1", 1000, {{4}}, 4, 1000},
      {8, "FirstTimePA1", 1000, {{5}}, 5, 1000},
      {11, "FirstTimeVPPA", 0, {{2}, {1}}, 4, 1},
      {13, "FirstTimeVPPA", 1, {{5}}, 4, 100},
      {16, "FirstTimeVPPA", 3, {{2, 1}}, 4, 1},  // The paneer lesson was left unfinished.
      {26, "FirstTimeVPPA", 3, {{5}}, 4, 100},
      {31, "FirstTimePA3PA", 0, {{1}, {5, 9}}, 7, 100},
  };
  for (const auto& lesson : lessons) {
    SCOPED_TRACE(lesson.level);
    game.set(lesson.key, lesson.stageBefore);
    LevelData level = ordering(lesson.orders, 9, GoalMode::Hearts);
    level.customers.insert(level.customers.end(), 2, {1});
    play(lesson.level, level);
    EXPECT_EQ(game.showsText("Tap To Continue"), lesson.stageBefore == 0);
    game.tap("KD_PA_Pause.png");

    EXPECT_EQ(followTheHand(), lesson.taps);
    EXPECT_EQ(game.get(lesson.key), lesson.stageAfter);
    EXPECT_EQ(progress(), std::ssize(lesson.orders));
    EXPECT_THAT(game.layers(), ElementsAre(design().className));
    EXPECT_TRUE(game.waitUntil([this] { return ordersShown() == 2; }, 15));
  }
}

// Served in a topping lesson, the customer walks off in a second, to the right at once and to the
// left after a second's rest. The next one is called when the walk ends, or, in the lessons of
// levels 7 and 8, as it begins.
TEST_F(Tutorial, AToppingLessonsCustomerHurriesOff) {
  const struct {
    int level;
    int code;
    bool callsNextAtOnce;
  } lessons[] = {{3, 2, false}, {5, 3, false}, {7, 4, true}, {8, 5, true}};
  for (const auto& lesson : lessons) {
    SCOPED_TRACE(lesson.level);
    game.set("FirstTimePA1", kNothingPending);
    play(lesson.level, ordering({{lesson.code}, {1}, {1}}));
    finishNoodleLesson();

    const WalkOut walk = watchWalkOut(3);
    EXPECT_NEAR(walk.from, kLeaveDelay + (walk.toTheLeft ? 1 : 0), 1.5 * kFrame);
    EXPECT_LE(walk.goneAt - walk.from, 1);
    const double calledAt = lesson.callsNextAtOnce ? kLeaveDelay : walk.from + 1;
    EXPECT_NEAR(walk.nextOrderAt, calledAt + kUntilOrder, 2.5 * kFrame);
  }
}

// On the first visit the second customer, whose pasta ends the lesson, still leaves as the lesson
// has it: in a second, to the right at once, or to the left after a second's rest while it hops for
// four. Only the end of that walk calls the next customer.
TEST_F(Tutorial, TheFirstVisitsSecondCustomerHurriesOffAndThenCallsTheNext) {
  const struct {
    bool toTheLeft;
    double walksFrom;
    double callsAfter;  // the start of the walk
  } exits[] = {{false, kLeaveDelay, 1}, {true, kLeaveDelay + 1, 4}};
  std::map<bool, WalkOut> seen;  // The side is drawn as the level begins.
  for (int plays = 0; plays < 10 && seen.size() < 2; ++plays) {
    game.set("FirstTimePA1", kFirstVisit);
    play(1, ordering({{1}, {6}, {1}, {1}}));
    game.tap(kScreenCentre);
    finishNoodleLesson();
    const WalkOut walk = watchWalkOut(2);
    seen.emplace(walk.toTheLeft, walk);
  }
  for (const auto& exit : exits) {
    SCOPED_TRACE(exit.toTheLeft ? "to the left" : "to the right");
    ASSERT_TRUE(seen.contains(exit.toTheLeft));
    const WalkOut& walk = seen[exit.toTheLeft];
    EXPECT_NEAR(walk.from, exit.walksFrom, 1.5 * kFrame);
    EXPECT_LE(walk.goneAt - walk.from, 1);
    EXPECT_NEAR(walk.nextOrderAt, walk.from + exit.callsAfter + kUntilOrder, 2.5 * kFrame);
  }
}

// While a first visit's lesson is on, the second customer's leaving brings the third, who stands at
// once in the second place, shows its order half a second later and calls nobody after it. Its
// patience runs as a new order's, but for the third kitchen's, whose bar stays full.
TEST_F(Tutorial, ACustomerWhoComesDuringAFirstVisitsLessonStandsAtOnceInTheSecondPlace) {
  const struct {
    int level;
    const char* key;
    std::vector<Order> orders;  // The second customer's dish is served first.
    int tapsUntilServed;
    float patienceAfterAWhile;
  } lessons[] = {
      {1, "FirstTimePA1", {{6}, {1}}, 3, 44.25f},
      {11, "FirstTimeVPPA", {{1}, {2}}, 3, 44.25f},
      {31, "FirstTimePA3PA", {{1, 9}, {5}}, 6, 100},
  };
  constexpr double kAWhile = 15.75;
  for (const auto& lesson : lessons) {
    SCOPED_TRACE(lesson.level);
    game.set(lesson.key, kFirstVisit);
    LevelData level = ordering(lesson.orders);
    level.customers.insert(level.customers.end(), 4, {1});
    play(lesson.level, level);
    game.tap(kScreenCentre);
    game.wait(3.1);
    std::vector<std::string> firstTwo;
    for (const rig::Shown& one : customers()) firstTwo.push_back(one.picture);
    ASSERT_EQ(firstTwo.size(), 2u);
    followTheHandFor(lesson.tapsUntilServed);

    std::optional<rig::Shown> third;
    for (double time = 0; time < 12 && !third; time += kFrame) {
      game.wait(kFrame);
      for (const rig::Shown& one : customers()) {
        if (!std::ranges::count(firstTwo, one.picture)) third = one;
      }
    }
    ASSERT_TRUE(third) << "nobody came";
    EXPECT_NEAR(third->centre().x, onScreen(design().counter.slots[1]).x, 1) << "it walked in";
    game.wait(0.5 - 1.5 * kFrame);
    EXPECT_EQ(ordersShown(), 1);
    game.wait(3 * kFrame);
    EXPECT_EQ(ordersShown(), 2);
    game.wait(kAWhile - 0.5 - 1.5 * kFrame);
    EXPECT_EQ(customers().size(), 2u) << "another one came";
    std::vector<float> patience;
    for (const rig::Shown& one : game.shown()) {
      if (one.picture.starts_with("KD_PA_Progress_") && one.percent)
        patience.push_back(*one.percent);
    }
    EXPECT_THAT(patience, ElementsAre(testing::FloatNear(lesson.patienceAfterAWhile, 0.5f)));
  }
}

// The first customer's pasta may end the first visit's lesson after the third customer, whom the
// second one's leaving brought, has given up. Then the first one's leaving calls the next.
TEST_F(Tutorial, WhenTheFirstCustomersDishEndsTheFirstVisitTheNextOneStillComes) {
  game.set("FirstTimePA1", kFirstVisit);
  play(1, ordering({{6}, {1}, {1}, {1}}));
  game.tap(kScreenCentre);
  followTheHandFor(3);
  game.wait(kUntilLost + 8);  // The second one takes up to 5.7 s to leave and call the third.
  ASSERT_EQ(ordersShown(), 1);
  finishNoodleLesson();
  game.wait(1);
  ASSERT_EQ(ordersShown(), 0);
  EXPECT_TRUE(game.waitUntil([this] { return ordersShown() == 1; }, 12));
}

TEST_F(Tutorial, GuidedFoodNeverBurnsAndGuidedCustomersNeverLeave) {
  game.set("FirstTimePA1", 0);
  play(1, ordering({{1}, {6}, {1}}));
  game.wait(5);
  EXPECT_EQ(ordersShown(), 0);
  game.tap("PA1_Noodles_Raw.png");
  EXPECT_TRUE(game.showsText("Customer Wants a Noodles!"));
  EXPECT_FALSE(game.shows("PA1_Noodles_Pan_2.png"));
  game.tap("PA1_Noodles_Raw.png");
  game.wait(60);
  EXPECT_TRUE(game.shows("PA1_Noodles_Pan_3.png"));
  EXPECT_EQ(ordersShown(), 2);
  game.tap("PA1_Pasta_Bowl_2.png");
  EXPECT_EQ(progress(), 0);
}

TEST_F(Tutorial, OnlyALessonThatCannotBeFinishedLetsThePlayerPause) {
  for (const int pans : {2, 0}) {
    game.set("FirstTimePA1", 0);
    game.set("PA1_Noodles_Stove", pans);
    play(1, ordering({{1}, {6}}));
    game.tap(kScreenCentre);
    game.tap("KD_PA_Pause.png");
    EXPECT_EQ(game.hasLayer("Pause_Screen_Popup"), pans == 0);
  }
}

TEST_F(Tutorial, AnIntroductionRaisesTheCountToThreeAndEndsWithTheBoostersFirstUse) {
  const struct {
    int level;
    const char* key;
    const char* button;
    int before;
    int afterUse;
  } cases[] = {{12, "TotalLoliPopBooster", "KD_PA_CandyBtn.png", 5, 4},
               {12, "TotalLoliPopBooster", "KD_PA_CandyBtn.png", 0, 0},
               {14, "TotalMagicDishBooster", "KD_PA_MagicDish.png", 0, 2},
               {14, "TotalMagicDishBooster", "KD_PA_MagicDish.png", 10, 9},
               {20, "TotalInstaServeBooster", "KD_PA_InstantServe.png", 1, 2},
               {20, "TotalInstaServeBooster", "KD_PA_InstantServe.png", 7, 6}};
  for (const auto& one : cases) {
    SCOPED_TRACE(testing::Message() << one.level << " with " << one.before);
    game.set(one.key, one.before);
    play(one.level, ordering({{2}, {2}}));
    game.wait(30);
    EXPECT_EQ(game.find("KD_PA_Progress_Red.png").value().percent, 10);
    game.tap(one.button);
    EXPECT_TRUE(game.shows("IndicationBG2.png"));
    game.tap(one.button);
    EXPECT_EQ(game.get(one.key), one.afterUse);
    EXPECT_EQ(game.get("FirstTimeVPPA"), 100);
    EXPECT_FALSE(game.shows("KD_PA_Progress_Red.png") || game.shows("IndicationBG2.png"));
    game.wait(1.1);
    EXPECT_TRUE(game.waitUntil([this] { return game.shows("PA2_Phirni_Bowl_2.png"); }, 6));
  }
}

TEST_F(Tutorial, LaterCustomersWalkInWhileAnIntroductionIsPending) {
  play(20, ordering(std::vector(6, Order{2})));
  game.tap(kScreenCentre);
  makeAndServe(2);
  EXPECT_TRUE(game.waitUntil([this] { return ordersShown() == 4; }, 25));
  EXPECT_EQ(game.get("FirstTimeVPPA"), 500);
  EXPECT_TRUE(waitForLayer("ExtraCustomer_Popup", 60));
}

}  // namespace
}  // namespace game::kitchens
