/*
 * Turns one reading of the kitchen into at most one tap. Orders become a list of wishes, the most
 * urgent first, and a `Plan` lets each wish in turn claim containers and slots, noting the moves
 * that are possible. The most pressing move is returned and the rest are forgotten, because the
 * next look plans afresh. Only when the wishes yield no move does the cook turn to leftover and
 * burnt food.
 */
#include "player/cook.h"

#include <algorithm>
#include <utility>

#include "kitchens/level_rules.h"

namespace player {
namespace {

using namespace kitchens;
using Stage = SeenSlot::Stage;

constexpr float kImpatient = 40;

template <class Thing, class Predicate>
std::optional<Thing> takeFirst(std::vector<Thing>& things, Predicate fits) {
  const auto found = std::ranges::find_if(things, fits);
  if (found == things.end()) return std::nullopt;
  const Thing taken = *found;
  things.erase(found);
  return taken;
}

struct Wish {
  int code;
  bool isUrgent;
};

// First come, first served; but any dish calms a customer who is about to leave.
std::vector<Wish> wishesByUrgency(const std::vector<SeenOrder>& orders) {
  std::vector<Wish> wishes;
  for (const SeenOrder& order : orders) {
    bool isUrgent = order.patience < kImpatient;
    // The flag is cleared after the first dish. If one order wants dish 1 at patience 80 and a
    // later one wants 2 and 4 at patience 30, the list becomes 2 (urgent), 1, 4.
    for (const int code : order.codes) wishes.push_back({code, std::exchange(isUrgent, false)});
  }
  std::ranges::stable_partition(wishes, &Wish::isUrgent);
  return wishes;
}

// The sharing out. Whatever is given to a dish is taken out of the view.
class Plan {
 public:
  Plan(KitchenView view, const Glance& glance) : free_(std::move(view)), glance_(glance) {}

  // Claims a finished dish if there is one. A false result tells the caller to work on the recipe
  // instead.
  bool serve(int code, const Recipe& recipe) {
    const auto dish = claimContainer(recipe.steps.back().makes);
    if (dish) moves_.push_back({Move::Kind::Serve, dish->at, code});
    return dish.has_value();
  }

  void workOn(const Recipe& recipe) {
    // Starts at the last step and goes back to the furthest stage that already stands on a
    // container, so a half-made dish is finished before a new one is begun. The recipe needs at
    // least one step.
    auto step = recipe.steps.end() - 1;
    while (step != recipe.steps.begin() && !hasContainer(step->onto)) --step;
    const bool hasPlace = hasContainer(step->onto);
    // A dish that nobody wants can block the last plate, and food cooked for it would burn.
    if (!hasPlace && !kindsInUse_.contains(recipe.container)) return;

    // The next food is looked for beyond the current step, so it can cook while a topping is still
    // to be added.
    const auto cooking = std::find_if(step, recipe.steps.end(), [](auto& one) { return one.food; });
    const auto slot = cooking == recipe.steps.end() ? std::nullopt : cook(*cooking);
    // Without a container the food may cook ahead, as long as an earlier wish holds one of this
    // kind, but nothing can be put together yet.
    if (!hasPlace) return;
    if (step->topping) {
      tapPicture(Move::Kind::AddTopping, step->topping->source.picture);
    } else if (step->food && slot && slot->stage == Stage::Ready) {
      moves_.push_back({Move::Kind::TakeFood, slot->at});
    } else if (step == recipe.steps.begin()) {
      return;  // An empty plate is kept for nobody.
    }
    // A dish already begun is claimed even if its food is not ready, so that a later wish cannot
    // build on it.
    claimContainer(step->onto);
  }

  void throwAwayBurntFood() {
    if (glance_.picture(kNoDustbin.picture)) return;
    for (const SeenSlot& slot : free_.slots) {
      // `cook` does not claim burnt slots, so they are all still in the list here.
      if (slot.stage == Stage::Burnt) moves_.push_back({Move::Kind::ThrowAway, slot.at});
    }
  }

  std::vector<SeenSlot> unclaimedSlots() const { return free_.slots; }

  std::optional<Move> mostPressing() const {
    if (moves_.empty()) return std::nullopt;
    // Kinds compare in the order of their enum. Among equals the first one added wins, which is
    // the one for the earlier wish.
    return std::ranges::min(moves_, {}, &Move::kind);
  }

 private:
  bool hasContainer(const PictureName& stage) const {
    return std::ranges::count(free_.containers, stage, &SeenContainer::stage) > 0;
  }

  std::optional<SeenContainer> claimContainer(const PictureName& stage) {
    auto found = takeFirst(free_.containers, [&](auto& one) { return one.stage == stage; });
    if (found) kindsInUse_.insert(found->kind);
    return found;
  }

  // The slot that has the step's food, or is about to get it.
  std::optional<SeenSlot> cook(const RecipeStep& step) {
    // Food that is ready is used before food still cooking, and a new portion is started only if
    // there is neither. Claiming the slot keeps two wishes from counting on the same piece. The
    // slots come sorted by how long they have been ready, so the oldest food goes first.
    for (const Stage stage : {Stage::Ready, Stage::Cooking, Stage::Empty}) {
      const auto slot = takeFirst(free_.slots, [&](const SeenSlot& one) {
        return one.stage == stage &&
               (one.food ? one.food == step.food : one.station == step.station);
      });
      if (!slot) continue;
      if (stage == Stage::Empty) startCooking(*step.food);
      return slot;
    }
    return std::nullopt;
  }

  void startCooking(const RawFoodDesign& food) {
    const bool hasPortion = food.portions && glance_.picture(food.portions->fresh);
    tapPicture(Move::Kind::StartCooking, hasPortion ? food.portions->fresh : food.source.picture);
  }

  void tapPicture(Move::Kind kind, const PictureName& name) {
    // A picture that is not on the screen gives no move.
    if (const Shown* target = glance_.picture(name)) moves_.push_back({kind, target->centre()});
  }

  KitchenView free_;
  const Glance& glance_;
  std::set<const ContainerDesign*> kindsInUse_;
  std::vector<Move> moves_;
};

}  // namespace

Cook::Cook(const KitchenDesign& design) {
  for (const Dish& dish : design.dishes) recipeOfCode_[dish.code] = recipeFor(design, dish);
  for (const ManualStationDesign& station : design.stations) {
    for (const RawFoodDesign& food : station.foods) {
      // The key is the food's address inside the design, so the design must outlive the cook.
      recipeOfLeftover_[&food] = recipeFor(design, {.picture = food.makes});
    }
  }
}

std::optional<Move> Cook::nextMove(KitchenView view, const Glance& glance) const {
  // The orders are read here, before the view is moved into the plan.
  const std::vector<Wish> wishes = wishesByUrgency(view.orders);
  Plan plan(std::move(view), glance);
  for (const Wish& wish : wishes) {
    // Urgent wishes stand first, so once they have given a move the calm ones are left out.
    // Otherwise serving a calm customer would outrank starting to cook for one about to leave.
    if (!wish.isUrgent && wishes.front().isUrgent && plan.mostPressing()) break;
    const Recipe& recipe = recipeOfCode_.at(wish.code);
    if (!plan.serve(wish.code, recipe)) plan.workOn(recipe);
  }
  if (const auto move = plan.mostPressing()) return move;

  // The list is a copy, so `workOn` can claim slots while the loop runs.
  for (const SeenSlot& slot : plan.unclaimedSlots()) {
    if (slot.stage == Stage::Ready) plan.workOn(recipeOfLeftover_.at(slot.food));
  }
  plan.throwAwayBurntFood();
  return plan.mostPressing();
}

}  // namespace player
