// What all parts of one kitchen share: its tables, its level, and the two layers they draw on. The
// play layer is zoomed and carries the scene; the kitchen layer above it carries the HUD.
#pragma once

#include "app/game_layer.h"
#include "app/level_data.h"
#include "kitchens/design/kitchen_design.h"

namespace game::kitchens {

// Drawing orders on both layers.
inline constexpr int kBackdropOrder = -5;
inline constexpr int kOverlayOrder = 10;
inline constexpr int kSparkleOrder = 100;
inline constexpr int kFlyingOrder = 1000;

// The ink of the start panel and the instruction board.
inline constexpr Color kBrownInk{171, 106, 68};
inline constexpr Color kGreenOutline{0, 112, 21};

struct StageSet {
  const KitchenDesign& design;
  const LevelData level;
  GameLayer& kitchen;
  Layer& play;
};

// Something new comes only in the first sub-level of its level.
bool isOpeningOf(int level);

int tutorialStage(const KitchenDesign& design);
void setTutorialStage(const KitchenDesign& design, int stage);
// Null in normal play.
const Staging* pendingStaging(const KitchenDesign& design);

// A picture on the kitchen layer, narrowed against the stretch of the screen.
Sprite& addHudSprite(Node& parent, std::string_view picture, Vec2 at, int order = 0);

}  // namespace game::kitchens
