/*
 * Plays by chance, reading the screen from the rig and acting through Hands alone. The outer loop
 * draws a mood, keeps it up for a stretch of game time and draws again until the time is over,
 * then goes home. The moods share a few small steps: choose a thing, tap within its box, pause.
 * Time is counted in frames played, so a step in which no frame passes brings no mood nearer to
 * its end.
 */
#include "monkey/monkey.h"

#include "app/level_data.h"
#include "app/restaurants.h"
#include "app/saved_game.h"
#include "monkey/sights.h"
#include "player/cook.h"

namespace monkey {
namespace {

using engine::format;
using rig::Vec2;

// In frames, as Hands::wait takes them, while the hour and the day below are in seconds.
constexpr int kSecond = rig::FrameClock::kFramesASecond;
constexpr rig::Box kScreen{0, 0, engine::kDesignSize.width, engine::kDesignSize.height};
constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;
// In seconds of game time, so 15 minutes.
constexpr int kLongestWayHome = 900;

// The beginnings of picture names.
constexpr std::string_view kWaysOn[] = {"MLS_Level_1",
                                        "MLS_Level_2",
                                        "MLS_Level_3",
                                        "MLS_Level_4",
                                        "MLS_Level_5",
                                        "MLS_PlayBtn",
                                        "MLS_UnLock_Icon",
                                        "LS_GiftBox",
                                        "FK_Find_Btn",
                                        "PAD_Claim",
                                        "RS_GiftBox",
                                        "KD_PA_InstantServe.",
                                        "KD_PA_MagicDish",
                                        "SortGems_Yes",
                                        "LCS_GreatBtn",
                                        "LCS_VideoBtn",
                                        "KD_Challenge_Failed_TryAgain",
                                        "PauseScreen_Continue"};
constexpr std::string_view kWaysOut[] = {"Setting_Close", "KD_PA_Pause", "PauseScreen_BacktoMap",
                                         "PAD_Claim", "NotEnoughOK"};

using SubLevel = std::pair<int, int>;

// Stops at kLastLevel even if the opened level lies past it. The list is empty for an opened level
// below 1, which an absurd save may hold, or if only timed sub-levels are wanted and none is open.
std::vector<SubLevel> openSubLevels(bool onlyTimed) {
  std::vector<SubLevel> open;
  for (int level = 1; level <= std::min(game::openedLevel(), game::kLastLevel); ++level) {
    for (int subLevel = 1; subLevel <= game::kSubLevels; ++subLevel) {
      if (!onlyTimed || game::levelData(level, subLevel).isTimed)
        open.emplace_back(level, subLevel);
    }
  }
  return open;
}

}  // namespace

void Monkey::play(double seconds) {
  while (hands_.secondsPlayed() < seconds) {
    // Of 20 draws 10 are wild, 4 eager, 3 cook and 3 go home. In a running kitchen a third of the
    // turns go to watching instead, whatever the mood drawn.
    const int mood = chance_.between(1, 20);
    if (runningKitchen() && chance_.oneIn(3)) {
      watchLevelGoBy();
    } else if (mood <= 10) {
      keepUp(&Monkey::wildStep, 40);
    } else if (mood <= 14) {
      keepUp(&Monkey::eagerStep, 100);
    } else if (mood <= 17) {
      keepUp(&Monkey::cookingStep, 200);
    } else {
      goHome();
      if (chance_.oneIn(2)) jumpIntoKitchen();
    }
  }
  goHome();
}

void Monkey::keepUp(void (Monkey::*step)(), int mostSeconds) {
  // The time is looked at only between steps, so the last step may run past it.
  const double until = hands_.secondsPlayed() + chance_.between(1, mostSeconds);
  while (hands_.secondsPlayed() < until) (this->*step)();
}

void Monkey::wildStep() {
  if (chance_.oneIn(7)) {
    makeMischief();
  } else {
    tapSomewhere();
  }
  pause();
}

void Monkey::eagerStep() {
  std::vector<rig::Shown> ways = thingsInFront(rig_, kWaysOn);
  // The frontmost is the newest restaurant, or the button that starts the level.
  if (!ways.empty() && chance_.oneIn(2)) ways = {ways.back()};
  // Anything in front is tapped in a third of the steps, and also when there is no way on to tap.
  if (chance_.oneIn(3) || !tapOneOf(ways)) tapOneOf(thingsInFront(rig_));
  pause();
}

// As a good player would, but for a slip now and then.
void Monkey::cookingStep() {
  const game::LevelHost* kitchen = runningKitchen();
  // The eager step is the slip, and also what gets the monkey on when no kitchen runs or a popup
  // covers it.
  if (!kitchen || chance_.oneIn(8)) return eagerStep();
  const player::Glance glance{rig_.shown(), rig_.layers()};
  const auto& design = game::kitchens::kitchenDesign(kitchen->kitchenNumber());
  // The reader and the cook are made anew for each step and work from the same glance, so that the
  // move fits the view it was chosen from. With no move to make, the step is only a pause.
  const player::KitchenView view = player::KitchenReader(design).read(glance);
  if (const auto move = player::Cook(design).nextMove(view, glance)) hands_.tap(move->at);
  pause();
}

// The list leads mostly to first sub-levels, which have no clock, and never to the sixth kitchen.
void Monkey::jumpIntoKitchen() {
  // A third of the time only timed sub-levels are listed.
  const std::vector<SubLevel> choices = openSubLevels(chance_.oneIn(3));
  if (choices.empty()) return;
  // One jump in ten goes to the level after the last, which the list cannot hold.
  const auto [level, subLevel] =
      chance_.oneIn(10) ? SubLevel{game::kLastLevel + 1, 1} : chance_.among(choices);
  if (game::isCompleted(level, subLevel)) return;
  // Two of the four endings are empty, so half of the jumps have no extras. The others begin with
  // a space to part them from the number.
  hands_.run(format("level %d %d%s", level, subLevel,
                    chance_.among(std::array{"", "", " burnproof", " instantcook doublemoney"})));
  if (chance_.oneIn(2)) watchLevelGoBy();
}

void Monkey::watchLevelGoBy() {
  // Waits a second at a time, so that it stops soon after the level ends or a popup comes up,
  // rather than after the whole 300 seconds.
  for (int seconds = chance_.between(1, 300); seconds > 0 && runningKitchen(); --seconds) {
    hands_.wait(kSecond);
  }
}

const game::LevelHost* Monkey::runningKitchen() const {
  // The screen is the scene's first child, so the scene must have one. A popup shows as a second
  // layer.
  const engine::Node& screen = *engine::director().scene()->children().front();
  return rig_.layers().size() == 1 ? dynamic_cast<const game::LevelHost*>(&screen) : nullptr;
}

// With taps alone: starting the game again would be no way out.
void Monkey::goHome() {
  const double until = hands_.secondsPlayed() + kLongestWayHome;
  // The map must be the only layer and must take input: under a popup, or while input is off, the
  // monkey is not home yet.
  while (rig_.layers() != std::vector<std::string>{"MainLevelScreen"} || !rig_.isInputOn()) {
    if (hands_.secondsPlayed() > until) {
      // playAndExit catches this and writes it in the diary as the outing's failure.
      throw Failure("the world map cannot be reached from " + rig_.layers().back());
    }
    // Taps at random are mixed in, since a screen may show no known way out, or one that leads
    // round in a circle.
    if (chance_.oneIn(2) || !tapOneOf(thingsInFront(rig_, kWaysOut))) tapSomewhere();
    pause();
  }
}

void Monkey::makeMischief() {
  // In a hundred: 55 drags, 20 times back, 12 skips, 9 changes of the ads, 3 restarts and 1 shot.
  const int kind = chance_.between(1, 100);
  if (kind <= 55) {
    const Vec2 from = somewhereIn(kScreen);
    // A third of the drags go only 3 units each way, hardly more than a tap.
    hands_.drag(from, chance_.oneIn(3) ? from + Vec2{3, 3} : somewhereIn(kScreen));
  } else if (kind <= 75) {
    hands_.run("back");
  } else if (kind <= 87) {
    // The longest reach, 4000 days, is 345,600,000 seconds and fits an int. The skip may be
    // negative too.
    const int reach = chance_.among({2, kHour, kDay, 40 * kDay, 4000 * kDay});
    hands_.run(format("skip %d", chance_.between(-reach, reach)));
  } else if (kind <= 96) {
    hands_.run(chance_.oneIn(3) ? "ads absent" : "ads ready");
  } else if (kind <= 99) {
    hands_.restart();
  } else {
    hands_.run("shot /dev/null");
  }
}

// Half of the taps are aimed, at a button or at anything.
void Monkey::tapSomewhere() {
  // Buttons are tried in half of the aimed taps. If there are none, anything in front will do, and
  // if that is missing too, the tap falls through to the whole screen.
  if (chance_.oneIn(2) &&
      ((chance_.oneIn(2) && tapOneOf(buttonsInFront(rig_))) || tapOneOf(thingsInFront(rig_)))) {
    return;
  }
  tapOneOf({{.box = kScreen}});
}

// Now and then twice, in the same frame or a few frames apart.
bool Monkey::tapOneOf(const std::vector<rig::Shown>& things) {
  // False lets the caller fall back on a wider choice, and among must not be given an empty list.
  if (things.empty()) return false;
  const Vec2 point = somewhereIn(chance_.among(things).box);
  hands_.tap(point);
  if (chance_.oneIn(5)) {
    hands_.wait(chance_.among({0, 1, 4, 8, 14, 25}));
    // The same point again, whatever lies there by now.
    hands_.tap(point);
  }
  return true;
}

Vec2 Monkey::somewhereIn(const rig::Box& box) {
  // A box may reach past the edge of the screen: a draw of -40 becomes 0. The braces fix the order
  // of the two draws, x before y, so that a seed gives the same points again.
  return {std::clamp(chance_.uniform(box.left, box.right), 0.f, kScreen.right),
          std::clamp(chance_.uniform(box.bottom, box.top), 0.f, kScreen.top)};
}

// The inner draw sets the most frames: 3 in a quarter of the pauses, 12 in half and a second's
// worth in the rest. The pause itself may be 0 frames.
void Monkey::pause() { hands_.wait(chance_.between(0, chance_.among({3, 12, 12, kSecond}))); }

}  // namespace monkey
