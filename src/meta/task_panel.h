// One of today's three tasks in the daily tasks popup: what it asks, how far the player has come,
// and the button that pays it or swaps it for another.
#pragma once

#include "app/daily_tasks.h"

namespace game {

class TaskPanel {
 public:
  enum class Stage { Waiting, Reached, Claimed };

  // The slot counts from 1. The panel and its button are added to `content` and pop in.
  TaskPanel(Node& content, int slot, Callback onTap);

  Stage stage() const { return stage_; }
  // Reads the slot from the saved game, and lets its task count until the target is reached.
  void refresh();
  void claim();
  // Draws a task that neither of the other slots holds. Its counter stays as it stands.
  void ArrayCheckerMethod();
  void shrinkAway();

 private:
  void showTask(DailyTask task);

  int slot_;
  Stage stage_ = Stage::Waiting;
  Sprite& panel_;
  Button& button_;
  Label& title_;
  Label& description_;
  ProgressDisplay& bar_;
  Label& progress_;
};

// A bar that fills from the left, centred on its track.
ProgressDisplay& addBarOn(Sprite& track, std::string_view picture);

}  // namespace game
