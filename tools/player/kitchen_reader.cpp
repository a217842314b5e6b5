/*
 * Translates pictures and their positions into orders, containers and slots. The constructor
 * builds tables from picture to meaning out of the design. `read` must first find where the play
 * layer lies, since containers and slots are looked for at design positions converted by
 * `onScreen`. Between looks it keeps only those bearings and a count of how long each slot has
 * been ready. The tables and views point into the design, which must outlive them.
 */
#include "player/kitchen_reader.h"

#include <algorithm>

#include "engine/text.h"

namespace player {
namespace {

using namespace kitchens;
using Stage = SeenSlot::Stage;

constexpr std::string_view kBubble = "Customer_Popup.png";
constexpr std::string_view kPatienceBars = "KD_PA_Progress_";
constexpr std::string_view kCookingDial = "Kachori_oil_Progress_1.png";
// Things hop and swell a little in their places.
constexpr float kLeeway = 12;

bool isAt(const Shown& one, Vec2 point) {
  const Vec2 off = one.centre() - point;
  // Each axis is tested by itself: 11 off in both still matches, 12 off in one does not.
  return std::abs(off.x) < kLeeway && std::abs(off.y) < kLeeway;
}

const Shown* pictureAt(const Glance& glance, std::string_view name, Vec2 point) {
  const auto found = std::ranges::find_if(
      glance.shown, [&](const Shown& one) { return one.picture == name && isAt(one, point); });
  // An empty name counts as no picture, even if something without a picture stands there.
  return name.empty() || found == glance.shown.end() ? nullptr : &*found;
}

}  // namespace

KitchenReader::KitchenReader(const KitchenDesign& design) : design_(design) {
  for (const Dish& dish : design.dishes) {
    const Recipe recipe = recipeFor(design, dish);
    codeOfIcon_[design.orderIcon(dish.code)] = dish.code;
    stageOfLook_[dish.picture] = dish.picture;
    // What a customer leaves behind stands for an empty container, so it can be used again.
    if (!dish.leaves.empty()) stageOfLook_[dish.leaves] = recipe.container->empty;
    for (const RecipeStep& step : recipe.steps) stageOfLook_[step.onto] = step.onto;
  }
  for (const ManualStationDesign& station : design.stations) {
    for (const RawFoodDesign& food : station.foods) learnLooksOf(food);
  }
}

void KitchenReader::learnLooksOf(const RawFoodDesign& food) {
  // A count of 3 gives frames 1, 2 and 3, and a food without frames skips the loop.
  for (int frame = 1; food.frames && frame <= food.frames->count; ++frame) {
    foodOfLook_[engine::format(food.frames->pattern, frame)] = {&food, Stage::Cooking};
  }
  // These come after the frames and overwrite them, so a picture that is both a frame and the
  // ready look means ready.
  foodOfLook_[food.cooking] = {&food, Stage::Cooking};
  foodOfLook_[food.ready] = {&food, Stage::Ready};
  foodOfLook_[food.burnt] = {&food, Stage::Burnt};
}

KitchenView KitchenReader::read(const Glance& glance) {
  // The bearings are found once and then kept. Until then no position can be worked out, so the
  // view stays empty.
  if (!middle_ && !findBearings(glance)) return {};
  KitchenView view{.orders = readOrders(glance), .containers = readContainers(glance)};
  for (const ManualStationDesign& station : design_.stations) {
    for (const SlotDesign& slot : station.slots) {
      auto seen = readSlot(glance, station, slot);
      if (!seen) continue;
      int& looks = looksWhileReady_[&slot];
      // Counts the looks in a row at which the slot was ready, and any other stage sets it back to
      // 0. Ready at three looks running gives 3.
      seen->looksWhileReady = looks = seen->stage == Stage::Ready ? looks + 1 : 0;
      view.slots.push_back(*seen);
    }
  }
  // The slot that has been ready longest comes first, and equal ones keep the order of the design.
  std::ranges::stable_sort(view.slots, std::greater{}, &SeenSlot::looksWhileReady);
  return view;
}

// The counter marks the middle of the play layer, and a raw food shows how far it is narrowed.
bool KitchenReader::findBearings(const Glance& glance) {
  const Prop& landmark = design_.stations.front().foods.front().source;
  const Shown* counter = glance.picture(design_.scenery.counter);
  const Shown* seen = glance.picture(landmark.picture);
  // Nothing is stored until both are visible, so a later look can try again.
  if (!counter || !seen) return false;
  middle_ = counter->centre();
  // If the raw food is designed 100 to the right of the screen's centre and seen 90 to the right
  // of the counter's, the x scale is 0.9. The design must not put it at the centre's x, as that
  // would divide by zero.
  scale_ = {(seen->centre().x - middle_->x) / (landmark.at.x - engine::kScreenCentre.x),
            design_.scenery.zoom};
  return true;
}

Vec2 KitchenReader::onScreen(Vec2 place) const {
  // With an x scale of 0.9, a place 200 right of the centre lands 180 right of the middle. This
  // needs `middle_` to be set.
  return *middle_ + scaled(place - engine::kScreenCentre);
}

// A bubble's contents are drawn right after it, and those who came first stand in front.
std::vector<SeenOrder> KitchenReader::readOrders(const Glance& glance) const {
  std::vector<SeenOrder> orders;
  const Shown* bubble = nullptr;
  for (const Shown& one : glance.shown) {
    if (one.picture == kBubble) {
      bubble = &one;
      // Each new bubble goes to the front of the list, so the last one drawn, the earliest
      // customer, ends up first. What follows is added to `front()`, the bubble just met.
      orders.emplace(orders.begin());
    } else if (!bubble || !bubble->box.contains(one.centre())) {
      // Things drawn later but outside the bubble do not belong to the order.
      continue;
    } else if (one.percent && one.picture.starts_with(kPatienceBars)) {
      orders.front().patience = *one.percent;
    } else if (const auto icon = codeOfIcon_.find(one.picture); icon != codeOfIcon_.end()) {
      orders.front().codes.push_back(icon->second);
    }
  }
  return orders;
}

std::vector<SeenContainer> KitchenReader::readContainers(const Glance& glance) const {
  std::vector<SeenContainer> containers;
  for (const ContainerDesign& kind : design_.containers) {
    for (const Place& place : kind.places) {
      const Vec2 at = onScreen(place.at);
      const auto seen = std::ranges::find_if(glance.shown, [&](const Shown& one) {
        return isAt(one, at) && stageOfLook_.contains(one.picture);
      });
      // A place where no known look is seen is left out, not reported as empty.
      if (seen != glance.shown.end()) {
        containers.push_back({&kind, stageOfLook_.at(seen->picture), at});
      }
    }
  }
  return containers;
}

// Nothing for a slot that has not been bought.
std::optional<SeenSlot> KitchenReader::readSlot(const Glance& glance,
                                                const ManualStationDesign& station,
                                                const SlotDesign& slot) const {
  SeenSlot seen{.station = &station, .at = onScreen(slot.at)};
  const auto isOfStation = [&](const RawFoodDesign* food) {
    // Foods are compared by address, as the table of looks points into the design.
    return std::ranges::any_of(station.foods, [food](const auto& own) { return &own == food; });
  };
  for (const Shown& one : glance.shown) {
    // A cheap first test: food more than its own width away in x is not in this slot.
    if (std::abs(one.centre().x - seen.at.x) > one.box.width()) continue;
    const auto look = foodOfLook_.find(one.picture);
    if (look == foodOfLook_.end() || !isOfStation(look->second.first)) continue;
    // Neighbouring slots can both pass the width test, so the food goes to the nearer one only.
    // The loop runs on, so a look drawn further in front replaces an earlier one.
    if (&slotNearest(one.centre(), station) == &slot)
      std::tie(seen.food, seen.stage) = look->second;
  }

  const Shown* body =
      pictureAt(glance, slot.picture.empty() ? station.picture : slot.picture, seen.at);
  // Food proves that the slot is in use. Without it, the slot's own picture must be there and no
  // lock over it, and then it is reported as empty.
  if (!seen.food && (!body || pictureAt(glance, station.lock, seen.at))) return std::nullopt;
  // Naan puffs up long before it is done, so its timer has the last word.
  if (body && station.timerMount == TimerMount::Slot && seen.stage == Stage::Ready) {
    // The dial is placed from the body's lower left corner. With that corner at (100, 50), an
    // offset of (20, 30), a slot scale of 1 and a layer scale of (0.9, 1), it is looked for at
    // (118, 80).
    const Vec2 dial = Vec2{body->box.left, body->box.bottom} + scaled(slot.timerAt * slot.scale);
    if (pictureAt(glance, kCookingDial, dial)) seen.stage = Stage::Cooking;
  }
  return seen;
}

// Distances are measured on the screen, after scaling. The station must have at least one slot,
// and a tie goes to the first.
const SlotDesign& KitchenReader::slotNearest(Vec2 point, const ManualStationDesign& station) const {
  return *std::ranges::min_element(station.slots, {}, [&](const SlotDesign& slot) {
    return (onScreen(slot.at) - point).length();
  });
}

}  // namespace player
