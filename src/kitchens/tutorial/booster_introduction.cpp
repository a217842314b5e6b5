/*
 * Finds the booster introduction due in the selected level and runs it in two phases. Construction
 * puts up the shade and the board and readies the booster's button; pointAtButton() then swaps the
 * board for a ring, which stays until end(). The two calls belong in that order and once each,
 * because pointAtButton() uses the board and end() uses the marks without a check.
 */
#include "kitchens/tutorial/booster_introduction.h"

#include "app/motions.h"
#include "app/shared_state.h"
#include "kitchens/tutorial/spotlight.h"

namespace game::kitchens {
namespace {

constexpr Vec2 kShadeAt{848, 642};
constexpr Vec2 kHandFromButton{32, -56};
constexpr Vec2 kBoardAt{342, 434};

}  // namespace

const Introduction* dueIntroduction(const KitchenDesign& design) {
  if (tutorialStage(design) == kFirstVisit) return nullptr;
  for (const Introduction& introduction : design.guidance.introductions) {
    if (isOpeningOf(introduction.level)) return &introduction;
  }
  return nullptr;
}

BoosterIntroduction::BoosterIntroduction(const StageSet& set, const Introduction& design,
                                         Boosters& boosters)
    : set_(set),
      design_(design),
      boosters_(boosters),
      shade_(addShade(set.play, kShadeAt, set.design.guidance.shadeScale)),
      board_(&set.kitchen.add(std::make_unique<InstructionBoard>(set.design.guidance, kBoardAt,
                                                                 design.text, design.textSize),
                              kOverlayOrder)) {
  // The stage moves on as soon as the board goes up, not when the introduction ends.
  setTutorialStage(set.design, introductionStage(design.booster));
  BoosterButton& button = boosters.button(design.booster);
  // The count is raised before refreshCount(), so the redrawn number takes in the free boosters.
  button.count().raiseTo(design.freeBoosters);
  button.refreshCount();
  button.unlock();
}

void BoosterIntroduction::pointAtButton() {
  playSound(CommonTap);
  board_->removeFromParent();
  // isExplaining() tests this pointer, so clearing it is what ends the explaining phase.
  board_ = nullptr;
  shade_.setVisible(design_.keepsShade);
  const Vec2 button = boosters_.button(design_.booster).position();
  // Ring and hand hang from one plain node, so end() takes both away with a single removal.
  marks_ = &set_.kitchen.add(std::make_unique<Node>(), kOverlayOrder);
  addHudSprite(*marks_, "IndicationBG2.png", button).setOpacity(kShadeOpacity);
  // The ring alone is easy to miss, and nothing else answers until the button is found.
  if (design_.boostersOnly) {
    addPointingHand(*marks_, button + kHandFromButton).setScale(state.Scale_XY, 1);
  }
  boosters_.holdButtonsBefore(design_.booster);
  if (design_.announcesShopTutorial) state.isShowingIndication = ShopTutorial::MagicDish;
}

void BoosterIntroduction::end() {
  shade_.removeFromParent();
  marks_->removeFromParent();
  state.isShowingIndication = ShopTutorial::None;
}

}  // namespace game::kitchens
