// The scrolling left half of the level list: a button for each listed level, three to a row, and
// the key gift box after the last. Locks and key markers are those of the moment it is built.
#pragma once

#include <functional>
#include <vector>

#include "app/prelude.h"
#include "levels/level_progress.h"

namespace game {

class LevelGrid : public ScrollView {
 public:
  // A tap on a locked level is not reported.
  LevelGrid(LevelRange range, int opened, std::function<void(int level)> onLevel, Callback onGift);

  void glideTo(float percent);
  void markSelected(std::optional<int> level);
  void stopGiftPulse();

 private:
  Button& addLevelButton(int level, const std::function<void(int level)>& onLevel);
  void addGiftBox(Callback onGift);
  void layOut();

  LevelRange range_;
  int opened_;
  std::vector<Button*> levels_;
  Button* gift_ = nullptr;
};

}  // namespace game
