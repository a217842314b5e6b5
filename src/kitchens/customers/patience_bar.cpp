/*
 * Drains a bar from full to empty in timed phases and calls runOut_ at the end. The whole run is
 * one sequence on bar_, so refill, by stopping that, also cancels the colour changes and the
 * run-out still to come.
 */
#include "kitchens/customers/patience_bar.h"

namespace game::kitchens {
namespace {

constexpr auto kGreen = "KD_PA_Progress_Green.png";
constexpr auto kYellow = "KD_PA_Progress_Yellow.png";
constexpr auto kRed = "KD_PA_Progress_Red.png";
constexpr float kYellowFrom = 50;
constexpr float kRedFrom = 20;
constexpr float kNearlyOut = 10;

struct Phase {
  double seconds;
  float endsAt;
};

// Each phase drains 5 percent a second: 50 in 10 s, 30 in 6 s and 20 in 4 s.
constexpr Phase kPhases[] = {{10, kYellowFrom}, {6, kRedFrom}, {4, 0}};

}  // namespace

PatienceBar::PatienceBar(bool showsHeart, Callback runOut)
    : Sprite("KD_PA_Progress_BG.png"),
      bar_(addProgress(*this, kGreen, Sweep::FromBottom, size().centre())),
      runOut_(std::move(runOut)) {
  if (showsHeart) addSprite(*this, "KD_PA_Customer_Smiley.png", size().centre());
}

void PatienceBar::refill() {
  bar_.stopActions();
  bar_.setPicture(kGreen);
  bar_.setPercent(100);
}

void PatienceBar::CustomerProgress(double delaySeconds) {
  refill();
  std::vector<Action> steps{delay(delaySeconds)};
  for (const Phase& phase : kPhases) {
    steps.push_back(progressTo(phase.seconds, phase.endsAt));
    steps.push_back(call([this] { ProgressChecker(); }));
  }
  bar_.run(sequence(std::move(steps)));
}

void PatienceBar::ProgressChecker() {
  // Phases end at 50, 20 and 0. The comparison is strict, so 50 turns yellow and exactly 20 turns
  // red.
  if (percent() > 0) return bar_.setPicture(percent() > kRedFrom ? kYellow : kRed);
  const Callback runOut = runOut_;  // The customer leaves, and this bar goes with the bubble.
  runOut();
}

void PatienceBar::hold(HeldPatience how) {
  // No sequence starts here, so runOut_ is not called. Counter::leastPatient still reads the
  // percent, 100 when hidden and 10 otherwise.
  refill();
  if (how == HeldPatience::Hidden) return hide();
  bar_.setPicture(kRed);
  bar_.setPercent(kNearlyOut);
}

}  // namespace game::kitchens
