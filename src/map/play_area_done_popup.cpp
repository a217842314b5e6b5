/*
 * Shows a celebration for the restaurant in state.WhichPlayAreaFullyCompleted, with its own
 * pictures when that lies beyond the playable ones. The panel, title and button swell in first;
 * the stars follow together with the fanfare. Claim hands over to the map, which animates the
 * restaurant's button.
 */
#include "map/play_area_done_popup.h"

#include "app/restaurants.h"
#include "app/shared_state.h"
#include "map/main_level_screen.h"

namespace game {
namespace {

struct Star {
  std::string_view picture;
  Vec2 at;
};

constexpr Star kStars[] = {{"PAD_Star_1.png", {268, 497}},
                           {"PAD_Star_2.png", {208, 478}},
                           {"PAD_Star_1.png", {762, 489}},
                           {"PAD_Star_2.png", {815, 478}}};
constexpr Vec2 kPictureAt{516, 400};
constexpr Vec2 kTitleAt{516, 520};
constexpr Vec2 kClaimAt{513, 243};
constexpr double kFanfareDelay = 0.3;
constexpr float kSwell = 1.2f;

// There are five playable restaurants, so index 6, which has no levels, means the finale.
bool isFinale() { return state.WhichPlayAreaFullyCompleted > kPlayableRestaurants; }

// Scaling to zero at once keeps the node out of sight during its delay.
void swellIn(Node& node, double delaySeconds) {
  node.setScale(0);
  node.run(sequence({delay(delaySeconds), scaleTo(0.15, kSwell), scaleTo(0.15, 1)}));
}

// Waits as long as the fanfare does, swells to 1.2, then makes one full turn while settling to 1.
void spinIn(Node& star) {
  star.setScale(0);
  star.run(sequence(
      {delay(kFanfareDelay), scaleTo(0.1, kSwell), spawn({rotateBy(1, 360), scaleTo(1, 1)})}));
}

}  // namespace

PlayArea_Done_Popup::PlayArea_Done_Popup(MainLevelScreen& map)
    : Popup("PlayArea_Done_Popup", {.zoom = 1.3f, .openSound = ""}), map_(map) {
  after(kFanfareDelay, [] { playSound("level_change.wav"); });
  swellIn(addSprite(content(), isFinale() ? "PAD_Popup2.png" : "PAD_Popup.png", kPictureAt), 0.05);
  swellIn(addSprite(content(), isFinale() ? "PAD_Complete2.png" : "PAD_Complete.png", kTitleAt),
          0.1);
  for (const Star& star : kStars) spinIn(addSprite(content(), star.picture, star.at));
  swellIn(addButton(content(), "PAD_Claim.png", kClaimAt, [this] { ClaimAction(); }), 0.1);
}

void PlayArea_Done_Popup::ClaimAction() {
  playSound("tap button.mp3");
  // In the finale there is no playable restaurant to show opening, so the map is left alone.
  if (!isFinale()) map_.AfterLevelCompletedAnimation();
  removeFromParent();
}

}  // namespace game
