// The right half of the level list: the selected level's title and stars and, unless it is wholly
// completed, its targets, the pre-level boosters and Play.
#pragma once

#include <array>
#include <vector>

#include "app/level_data.h"
#include "levels/booster_button.h"

namespace game {

class StartPanel : public Node {
 public:
  static constexpr Vec2 kPlayAt{767, 153};

  StartPanel(const std::function<void(BoosterButton&)>& onBooster, Callback onPlay);

  // Also puts back any booster that was chosen.
  void showLevel(int level, int subLevel, const LevelData& data);
  // Play dips, and a moment later the action runs.
  void pressPlay(Callback action);
  const std::vector<BoosterButton*>& boosters() const { return boosters_; }

 private:
  struct Star {
    Sprite* star;
    Sprite* key;
  };

  void addTargets();
  void addPlay(Callback onPlay);
  void KeyEffect(int level);

  std::array<Star, kSubLevels> stars_;
  Label* title_;
  Node* toPlay_;  // All that a completed level does not show.
  Sprite* goalIcon_;
  Label* goal_;
  Label* customers_;
  Button* play_;
  std::vector<BoosterButton*> boosters_;
};

}  // namespace game
