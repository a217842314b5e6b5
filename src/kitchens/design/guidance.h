// How a kitchen brings in what is new, as plain data: unlock shows, lessons that point at one tap
// after another, and the introductions of the in-play boosters.
//
// Each kitchen keeps a tutorial stage in the saved game. It says which lesson or introduction is
// pending, so an unfinished one comes back in the next level.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kitchens/design/equipment.h"

namespace game::kitchens {

inline constexpr int kFirstVisit = 0;

enum class PlayBooster { Candy, MagicDish, InstantServe };

// The boosters are introduced in the second kitchen, under its stage key.
inline constexpr auto kIntroductionStageKey = "FirstTimeVPPA";
inline constexpr int kIntroductionDone = 100;

constexpr int introductionStage(PlayBooster booster) {
  constexpr int kStages[] = {200, 300, 500};
  return kStages[static_cast<int>(booster)];
}

enum class Fanfare { None, Sparkle, SparkleAndPop };

// An ingredient or station that opens in the first sub-level of `level`.
struct Unlock {
  int level;
  StoreKey key;
  PictureName item;
  Fanfare fanfare = Fanfare::SparkleAndPop;
  bool repeats = false;  // on every play, not only while the key is unset
  std::optional<int> tutorialStage;
  bool wakesMachines = false;
};

enum class NextArrival { AfterWalkOut, AtOnce, None };

struct WalkOut {
  float moveSeconds;
  float hopSeconds;
  NextArrival next = NextArrival::AfterWalkOut;
};

struct Exits {
  WalkOut right{3, 3};
  WalkOut left{4, 4};
};

enum class HeldPatience { Hidden, NearlyOut };

// How customers behave while one of `stages` is pending. The first ones appear at the counter at
// once and wait for ever; the later ones come as always, or appear too.
struct Staging {
  std::vector<int> stages;
  std::vector<int> counterSlots;  // of customer 1, 2...
  // Where each later customer appears at once, with no arrival called after it.
  std::optional<int> laterCounterSlot;
  float bubbleDelay = 0.5f;
  HeldPatience patience = HeldPatience::Hidden;  // of the first ones
  // Whether a bar that shows runs down: a later customer's, and any after a serve. If not, it
  // stays full.
  bool patienceRuns = true;
  bool tidiesBubbles = false;
  Exits exits;
  std::map<int, Exits> exitsOfCustomer;
  // A customer served in the lesson leaves by these exits, though the lesson ends at the serve.
  bool outlastsLesson = false;
};

struct Hint {
  Vec2 shade;
  Vec2 hand;
};

// What happens as a step comes up.
struct StepOpening {
  float inputLock = 0;
  float shadeDelay = 0;
  float handDelay = 0;
  std::string says;  // brings the instruction board back, together with the hand
};

struct LessonStep {
  PictureName tap;
  Hint hint;
  StepOpening opening;
  std::optional<Feedback> onTap;  // in place of the target's usual answer
};

struct Welcome {
  std::string text;
  float textSize = 31;
  std::string textAfterTap;
  float textSizeAfterTap = 25;
  float secondCustomerDelay = 3;
  Feedback onTap = click();
};

struct Lesson {
  int stage;
  int stageWhenDone;
  std::vector<int> onlyInLevels;  // their first sub-levels; empty for anywhere
  std::optional<Welcome> welcome;
  std::vector<LessonStep> steps;
  float closingInputLock = 0;
};

struct Introduction {
  int level;
  PlayBooster booster;
  std::string text;
  float textSize;
  int freeBoosters = 0;
  bool keepsShade = false;
  bool boostersOnly = true;  // nothing else takes a tap until a booster is used
  bool announcesShopTutorial = false;
};

struct ContinueLine {
  float y = 80;
  bool outlined = false;
};

struct Guidance {
  StoreKey stageKey;
  std::optional<int> stageAtSetUp;  // of a kitchen that teaches nothing
  float shadeScale = 1.3f;
  float boardZoom = 1;
  ContinueLine continueLine;
  bool clicksOnEveryTap = false;
  std::vector<Lesson> lessons;  // the first that fits is given
  std::vector<Introduction> introductions;
  std::vector<Staging> stagings;
};

// On a first visit two customers stand ready, and only the second one's leaving brings more, who
// takes its place at once.
inline Staging firstVisitStaging(bool patienceRuns = true) {
  return {.stages = {kFirstVisit},
          .counterSlots = {3, 2},
          .laterCounterSlot = 2,
          .patienceRuns = patienceRuns,
          .exits = {.right = {3, 3, NextArrival::None}, .left = {4, 1, NextArrival::None}},
          .exitsOfCustomer = {{2, {.right = {1, 1}, .left = {1, 4}}}}};
}

}  // namespace game::kitchens
