/*
 * Stacks a progress picture and a label on a track; one action fills the bar, and the label copies
 * its percentage every frame.
 */
#include "app/loading_bar.h"

namespace game {

void addLoadingBar(Node& parent, Vec2 at, double seconds) {
  Sprite& track = addSprite(parent, "MS_ProgressBG.png", at);
  auto& bar = addProgress(track, "MS_Progress.png", Sweep::FromLeft, track.size().centre());
  Label& percent = addLabel(track, "0", {.size = 21}, track.size().centre());
  bar.run(progressTo(seconds, 100));
  // Bar and label are both children of the track, which keeps the captured references valid. The
  // format pads to two digits: 7 shows as 07%.
  percent.scheduleEveryFrame(
      "Update", [&bar, &percent] { percent.setText(format("%02.f%%", bar.percent())); });
}

}  // namespace game
