/*
 * Matches the tutorial in the shared state against a fixed table of lessons and returns a pointer
 * into that table, which lives as long as the program, so callers need not copy or free it.
 */
#include "meta/shop_lesson.h"

namespace game {
namespace {

// At most one row for each tutorial, as the search stops at the first match. Fields left out keep
// the defaults of ShopLesson.
constexpr ShopLesson kLessons[] = {
    {.tutorial = ShopTutorial::MagicDish,
     .booster = 8,
     .listScrolledPercent = 100,
     .highlightAt = {765, 278},
     .highlightScale = 1.3f,
     .handAt = {850, 261},
     .fingertipAt = {812, 275}},
    {.tutorial = ShopTutorial::BurnProof,
     .booster = 5,
     .listRaisedBy = 150,
     .highlightAt = {430, 187},
     .highlightScale = 2,
     .handAt = {485, 264},
     .fingertipAt = {440, 207},
     .handGrows = true,
     .marksComeLate = true},
    {.tutorial = ShopTutorial::InstantCook,
     .booster = 4,
     .listRaisedBy = 100,
     .highlightAt = {770, 334},
     .highlightScale = 2,
     .handAt = {820, 418},
     .fingertipAt = {780, 355},
     .handGrows = true},
    {.tutorial = ShopTutorial::DoubleMoney,
     .booster = 6,
     .listRaisedBy = 130,
     .highlightAt = {775, 172},
     .highlightScale = 1.3f,
     .handAt = {791, 206},
     .fingertipAt = {806, 174}},
};

}  // namespace

const ShopLesson* pendingShopLesson() {
  const auto* lesson =
      std::ranges::find(kLessons, state.isShowingIndication, &ShopLesson::tutorial);
  // ShopTutorial::None has no row, so it ends here too.
  if (lesson == std::end(kLessons)) return nullptr;
  // Booster numbers start at 1 and the span at 0: booster 8 is entry 7.
  return shopBoosters()[lesson->booster - 1].isLocked() ? nullptr : lesson;
}

}  // namespace game
