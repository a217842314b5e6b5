/*
 * Shows one level at a time, with its stars, key, targets, boosters and Play button. The
 * constructor builds the parts once and showLevel refills them for each selection, so whatever
 * varies by level has to be set there. Targets, boosters and Play hang on toPlay_, which is hidden
 * in one step when a level has nothing left to play, while the title and stars stay. The key's
 * entrance runs at the end of showLevel, after the keys of the level before have been hidden.
 */
#include "levels/start_panel.h"

#include "app/key_sub_levels.h"
#include "app/motions.h"
#include "levels/level_progress.h"

namespace game {
namespace {

constexpr std::array<Vec2, kSubLevels> kStarsAt{{{700, 486}, {770, 486}, {840, 486}}};
constexpr Vec2 kTitleAt{764, 549};
constexpr Vec2 kTargetsAt{768, 432};
constexpr Vec2 kBoostAt{768, 315};
constexpr Vec2 kGoalIconAt{696, 370};
constexpr Vec2 kGoalAt{744, 367};
constexpr Vec2 kCustomersIconAt{804, 370};
constexpr float kCustomersIconScale = 1.2f;
constexpr Vec2 kCustomersAt{847, 367};
constexpr int kSparksOrder = 100;
constexpr TextStyle kTitleStyle{.size = 25, .color = {104, 34, 56}, .bold = true};
constexpr TextStyle kHeadingStyle{.size = 25, .color = {104, 34, 34}, .bold = true};
constexpr TextStyle kFigureStyle{.size = 25, .color = {86, 24, 24}, .bold = true};

const char* goalPicture(GoalMode mode) {
  if (mode == GoalMode::Dishes) return "KD_PA_Dish.png";
  return mode == GoalMode::Hearts ? "KD_PA_Hand.png" : "MLS_Target_Coin_Icon.png";
}

void addHeading(Node& parent, std::string_view words, Vec2 at) {
  Sprite& band = addSprite(parent, "MLS_TargetBackPart.png", at);
  addLabel(band, words, kHeadingStyle, band.size().centre());
}

// One tween through all three beats, so that an easing spans them.
Action stretchIn() {
  static constexpr Vec2 kScales[] = {{0, 0}, {1.1f, 1}, {1, 1.1f}, {1, 1}};
  return Action(0.6, [](Node& node) {
    return [&node](float fraction) {
      // Each beat takes a third of the fraction. At 0.5 this is 1.5, so beat 1 is half done and
      // the scale is (1.05, 1.05).
      const float beats = fraction * 3;
      // Capped at the last step, so that beat + 1 stays inside kScales when the fraction reaches
      // 1. An easing that overshoots goes on along that step: 1.1 gives a scale of (1, 0.97).
      const int beat = std::min(static_cast<int>(beats), 2);
      const Vec2 step = kScales[beat + 1] - kScales[beat];
      node.setScale(kScales[beat] + step * (beats - static_cast<float>(beat)));
    };
  });
}

Action keyEntrance() {
  const Action wag = sequence({rotateTo(0.1, 5), rotateTo(0.1, 0), rotateTo(0.1, -5)});
  // A wag ends at -5, so a last turn brings the key back to 0. Three wags of 0.3 seconds and that
  // turn take 1 second, while the stretch is over after 0.6.
  return spawn({sequence({repeat(wag, 3), rotateTo(0.1, 0)}), easeBackOut(stretchIn())});
}

}  // namespace

StartPanel::StartPanel(const std::function<void(BoosterButton&)>& onBooster, Callback onPlay) {
  for (int i = 0; i < kSubLevels; ++i) {
    Sprite& star = addSprite(*this, "MLS_Star_2.png", kStarsAt[i]);
    stars_[i] = {&star, &addSprite(star, "LevelStart_KeyIcon.png", star.size().centre())};
  }
  title_ = &addLabel(*this, "", kTitleStyle, kTitleAt);
  // Must exist before addTargets, the booster loop and addPlay, which put their nodes into it.
  toPlay_ = &add(std::make_unique<Node>());
  addTargets();
  addHeading(*toPlay_, "Boost", kBoostAt);
  for (const PreLevelBooster& booster : kPreLevelBoosters) {
    boosters_.push_back(&toPlay_->add(std::make_unique<BoosterButton>(booster, onBooster)));
  }
  addPlay(std::move(onPlay));
}

void StartPanel::addTargets() {
  addHeading(*toPlay_, "Targets", kTargetsAt);
  goalIcon_ = &addSprite(*toPlay_, goalPicture(GoalMode::Coins), kGoalIconAt);
  goal_ = &addLabel(*toPlay_, "", kFigureStyle, kGoalAt);
  addSprite(*toPlay_, "MLS_Target_Customer_Icon.png", kCustomersIconAt)
      .setScale(kCustomersIconScale);
  customers_ = &addLabel(*toPlay_, "", kFigureStyle, kCustomersAt);
}

void StartPanel::addPlay(Callback onPlay) {
  play_ = &addButton(*toPlay_, "MLS_PlayBtn.png", kPlayAt, std::move(onPlay));
  play_->setScale(0);
  play_->run(sequence({delay(0.5), wobble(0.2, 1.2f)}));
  // Runs beside the entrance above, and its opening delay of 2 seconds keeps the first pulse clear
  // of it.
  play_->run(forever(sequence({delay(2), wobble(0.2, 1.1f)})));
}

void StartPanel::showLevel(int level, int subLevel, const LevelData& data) {
  show();
  title_->setText(format("Level %d-%d", level, subLevel));
  for (int i = 0; i < kSubLevels; ++i) {
    stars_[i].star->setPicture(isCompleted(level, i + 1) ? "MLS_Star_1.png" : "MLS_Star_2.png");
    stars_[i].key->hide();
  }
  toPlay_->setVisible(firstUnfinishedSubLevel(level).has_value());
  goalIcon_->setPicture(goalPicture(data.goalMode));
  goal_->setText(std::to_string(data.goal));
  customers_->setText(std::to_string(data.customers.size()));
  // Boosters chosen while another level was shown do not carry over to this one.
  for (BoosterButton* booster : boosters_) booster->putBack();
  KeyEffect(level);
}

void StartPanel::KeyEffect(int level) {
  if (isKeyWon(level)) return;
  // Sub-levels count from 1 and the array from 0, so a key on sub-level 2 sits on stars_[1].
  const auto [star, key] = stars_[keySubLevel(level) - 1];
  addParticles(*this, "unlockParticle.plist", star->position());
  playSound("Key_Blink.wav");
  key->show();
  key->setScale(0);
  // Another selection can come while an earlier entrance still runs, and two at once would fight
  // over the key's scale and turn.
  key->stopActions();
  key->run(keyEntrance());
}

void StartPanel::pressPlay(Callback action) {
  playSound("MainPlay.wav");
  addParticles(*this, "TopPanelStarAddParticle.plist", kPlayAt, kSparksOrder);
  // Ends the endless pulse, which would otherwise work against the press. The action follows after
  // 0.2 + 0.2 + 0.5 = 0.9 seconds.
  play_->stopActions();
  play_->run(sequence({scaleTo(0.2, 0.9f), scaleTo(0.2, 1), delay(0.5), call(std::move(action))}));
}

}  // namespace game
