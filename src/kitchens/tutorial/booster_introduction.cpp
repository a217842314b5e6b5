#include "kitchens/tutorial/booster_introduction.h"

#include "app/shared_state.h"
#include "kitchens/tutorial/spotlight.h"

namespace game::kitchens {
namespace {

constexpr Vec2 kShadeAt{848, 642};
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
  setTutorialStage(set.design, introductionStage(design.booster));
  BoosterButton& button = boosters.button(design.booster);
  button.count().raiseTo(design.freeBoosters);
  button.refreshCount();
  button.unlock();
}

void BoosterIntroduction::pointAtButton() {
  playSound(kTapSound);
  board_->removeFromParent();
  board_ = nullptr;
  shade_.setVisible(design_.keepsShade);
  ring_ = &addHudSprite(set_.kitchen, "IndicationBG2.png",
                        boosters_.button(design_.booster).position(), kOverlayOrder);
  ring_->setOpacity(kShadeOpacity);
  boosters_.holdButtonsBefore(design_.booster);
  if (design_.announcesShopTutorial) state.isShowingIndication = ShopTutorial::MagicDish;
}

void BoosterIntroduction::end() {
  shade_.removeFromParent();
  ring_->removeFromParent();
  state.isShowingIndication = ShopTutorial::None;
}

}  // namespace game::kitchens
