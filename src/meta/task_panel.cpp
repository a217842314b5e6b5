/*
 * Shows one daily task and keeps its slot in the saved game. refresh reads the slot, lets showTask
 * fill in the task, and derives the stage that decides the button's picture and whether it can be
 * tapped. claim and ArrayCheckerMethod change saved values but not the stage or the texts, so a
 * refresh has to follow them. Slots and task ids both count from 1, and the tables here are
 * indexed with one less.
 */
#include "meta/task_panel.h"

#include "app/motions.h"
#include "meta/look.h"

namespace game {
namespace {

// The description spells out the target too, so the two have to be changed together: 25 is both in
// "Serve 25 Customers" and in the number that the counter is compared with.
struct Goal {
  std::string_view title;
  std::string_view description;
  int target;
};
// In the order of DailyTask.
constexpr Goal kGoals[kTaskSlots] = {{"Serve it up", "Serve 25 Customers", 25},
                                     {"Master Chef", "Collect 3 Key", 3},
                                     {"Serve Dish", "Serve 200 dishes", 200},
                                     {"Get Tip", "Get tips from 20 people", 20},
                                     {"Get Combo", "Earn 200 coins in combo", 200},
                                     {"Use Booster", "Use 3 booster", 3},
                                     {"Use Donuts", "Use 3 Donuts", 3},
                                     {"Get Coins", "Get 1000 coins today", 1000}};

constexpr int kRewardCoins = 100;

constexpr Vec2 kPanelAt[kTasksADay] = {{322, 439}, {500, 439}, {682, 439}};
constexpr Vec2 kButtonAt[kTasksADay] = {{312, 368}, {493, 368}, {669, 368}};
constexpr int kButtonOrder = 1;
constexpr double kStagger = 0.1;

// Within a panel.
constexpr Vec2 kTitleAt{83, 181};
// Midway between the title's band and the bar, so that two lines touch neither.
constexpr Vec2 kDescriptionAt{85, 141};
constexpr Vec2 kTrackAt{84, 108};
constexpr Vec2 kProgressAt{85, 107};
constexpr Vec2 kCoinAt{56, 72};
constexpr Vec2 kRewardAt{104, 71};

constexpr Color kOlive{103, 89, 35};
constexpr Color kOrange{255, 109, 35};
// No wider than a panel, or the longest descriptions would run into their neighbours.
constexpr TextStyle kDescription{.size = 17, .color = kOrange, .box = {160, 55}};
constexpr TextStyle kProgress{.size = 16, .outline = {46, 20, 10}, .outlineWidth = 2};

std::string_view buttonPicture(TaskPanel::Stage stage) {
  if (stage == TaskPanel::Stage::Waiting) return "DT_Button_2.png";
  return stage == TaskPanel::Stage::Reached ? "DT_Button_1.png" : "DT_Button_3.png";
}

void coinincress() { state.TotalCoin.add(kRewardCoins); }

}  // namespace

ProgressDisplay& addBarOn(Sprite& track, std::string_view picture) {
  return addProgress(track, picture, Sweep::FromLeft, track.size().centre());
}

// The task's texts are only there until showTask replaces them. stage_ is declared before button_
// in the class, so it already holds Waiting when buttonPicture reads it. A slot outside 1 to
// kTasksADay would index past the position tables.
TaskPanel::TaskPanel(Node& content, int slot, Callback onTap)
    : slot_(slot),
      panel_(addSprite(content, "DT_BackPart.png", kPanelAt[slot - 1])),
      button_(addButton(content, buttonPicture(stage_), kButtonAt[slot - 1], std::move(onTap),
                        kButtonOrder)),
      title_(addLabel(panel_, "Serve it up", {.size = 25, .color = kOlive}, kTitleAt)),
      description_(addLabel(panel_, "Earn 200 coins in combo", kDescription, kDescriptionAt)),
      bar_(addBarOn(addSprite(panel_, "DT_Task_ProgressBG.png", kTrackAt), "DT_Task_Progress.png")),
      progress_(addLabel(panel_, "0/25", kProgress, kProgressAt)) {
  addSprite(panel_, "DT_Coin_Icon.png", kCoinAt);
  addLabel(panel_, std::to_string(kRewardCoins), {.size = 30, .color = kOlive}, kRewardAt);
  popIn(panel_, 0.1 + kStagger * slot);
  popIn(button_, 0.4 + kStagger * slot);
}

// The order matters, as each step may overrule the one before. After a claim the counter is 0, so
// showTask leaves the stage at Waiting, and only the saved flag then makes it Claimed. A claimed
// slot keeps its button enabled.
void TaskPanel::refresh() {
  stage_ = Stage::Waiting;
  if (const auto task = taskInSlot(slot_)) showTask(*task);
  if (savedBool(taskClaimedKey(slot_))) stage_ = Stage::Claimed;
  button_.setPicture(buttonPicture(stage_));
  button_.setEnabled(stage_ != Stage::Waiting);
}

void TaskPanel::showTask(DailyTask task) {
  const Goal& goal = kGoals[static_cast<int>(task) - 1];
  Mirrored& counter = taskCounter(task);
  const bool isReached = counter.reload() >= goal.target;
  taskFlag(task) = !isReached;
  if (isReached) {
    // Capped before the text and the bar are made: a counter of 27 with a target of 25 is shown as
    // 25/25 and a full bar, not as 27/25.
    counter.set(goal.target);
    stage_ = Stage::Reached;
  }

  title_.setText(goal.title);
  description_.setText(goal.description);
  progress_.setText(format("%d/%d", counter.value(), goal.target));
  const float share = static_cast<float>(counter.value()) / static_cast<float>(goal.target);
  // An earlier run may still be moving the bar, and two at once would pull it to different ends.
  // The share is rounded down to a whole percent: 1 of 3 gives 33.
  bar_.stopActions();
  bar_.run(progressTo(0.5, std::floor(share * 100)));
}

// Pays without looking at the stage, so it is for a caller that has found the task Reached. The
// task stays in its slot, but its counter goes back to 0, so it starts afresh if it is drawn
// again.
void TaskPanel::claim() {
  saveBool(taskClaimedKey(slot_), true);
  coinincress();
  if (const auto task = taskInSlot(slot_)) taskCounter(*task).set(0);
}

// Draws again until the id is in neither of the other slots. With 3 and 5 there, a 3 is thrown
// away and a 6 is kept. It ends because two slots can block only two of the eight ids. The slot's
// own old id is not excluded, so the same task can come back.
void TaskPanel::ArrayCheckerMethod() {
  const auto isInAnotherSlot = [this](int id) {
    for (int slot = 1; slot <= kTasksADay; ++slot) {
      if (slot != slot_ && savedInt(taskSlotKey(slot)) == id) return true;
    }
    return false;
  };
  int id = 0;
  do {
    id = dice().between(1, kTaskSlots);
  } while (isInAnotherSlot(id));
  saveInt(taskSlotKey(slot_), id);
  // Without this, refresh would show the new task as Claimed at once.
  saveBool(taskClaimedKey(slot_), false);
}

void TaskPanel::shrinkAway() {
  // The panels leave from left to right, each with its button after it: slot 1 at 0 and 0.3
  // seconds, slot 3 at 0.2 and 0.5.
  popOut(panel_, kStagger * (slot_ - 1));
  scaleThrough(button_, 0.2 + kStagger * slot_, {1.2f, 1.1f, 0});
}

}  // namespace game
