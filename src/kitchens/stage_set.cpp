#include "kitchens/stage_set.h"

#include "app/shared_state.h"

namespace game::kitchens {

bool isOpeningOf(int level) { return state.SelectedLevel == level && state.SelectedSubLevel == 1; }

int tutorialStage(const KitchenDesign& design) { return savedInt(design.guidance.stageKey); }

void setTutorialStage(const KitchenDesign& design, int stage) {
  saveInt(design.guidance.stageKey, stage);
}

const Staging* pendingStaging(const KitchenDesign& design) {
  const int stage = tutorialStage(design);
  for (const Staging& staging : design.guidance.stagings) {
    if (std::ranges::count(staging.stages, stage)) return &staging;
  }
  return nullptr;
}

Sprite& addHudSprite(Node& parent, std::string_view picture, Vec2 at, int order) {
  Sprite& sprite = addSprite(parent, picture, at, order);
  sprite.setScale(state.Scale_XY, 1);
  return sprite;
}

}  // namespace game::kitchens
