/*
 * Plays a running kitchen by looking, deciding and tapping until another layer comes to the front.
 * Each look first obeys any lesson on the screen. Otherwise the reader makes a view of it, dishes
 * already on their way are struck off the orders, and the cook picks a move.
 */
#include "player/kitchen_player.h"

#include <algorithm>

#include "player/cook.h"

namespace player {
namespace {

using kitchens::KitchenDesign;

constexpr double kLongestLevel = 600;
// From the middle of the pointing hand, in its widths and heights.
constexpr Vec2 kFingertip{-0.42f, 0.3f};

const KitchenDesign* kitchenIn(const Glance& glance) {
  for (int number = 1; number <= kitchens::kKitchenCount; ++number) {
    const KitchenDesign& design = kitchens::kitchenDesign(number);
    if (glance.hasLayer(design.className)) return &design;
  }
  return nullptr;
}

// The order matters when several prompts show at once: the line of text wins over the ring, and
// the ring over the hand.
std::optional<Vec2> tapThatIsAskedFor(const Glance& glance) {
  if (const Shown* line = glance.text("Tap To Continue")) return line->centre();
  if (const Shown* ring = glance.picture("IndicationBG2.png")) return ring->centre();
  for (const char* frame : {"PA_Hand_1.png", "PA_Hand_2.png"}) {
    if (const Shown* hand = glance.picture(frame)) {
      // For a hand 100 wide and 80 high the reach is -42 in x and 24 in y.
      const Vec2 reach{kFingertip.x * hand->box.width(), kFingertip.y * hand->box.height()};
      return hand->centre() + reach;
    }
  }
  return std::nullopt;
}

class KitchenPlayer {
 public:
  KitchenPlayer(Hands& hands, const KitchenDesign& design)
      : hands_(hands), design_(design), reader_(design), cook_(design) {}

  void act(const Glance& glance) {
    if (const auto point = tapThatIsAskedFor(glance)) return hands_.tap(*point);
    KitchenView view = reader_.read(glance);
    // Without this the cook would see the old bubble and make or serve the same dish again.
    crossOffDishesInFlight(view.orders);
    const auto move = cook_.nextMove(std::move(view), glance);
    if (!move) return hands_.idle();
    if (move->kind == Move::Kind::Serve) {
      // Noted before the tap, which moves the clock on. A dish served at 10.0 with a landing time
      // of 0.5 lands at 10.5.
      inFlight_.push_back({move->code, hands_.seconds() + design_.service.timing.landing});
    }
    hands_.tap(move->at);
  }

 private:
  struct Flight {
    int code;
    double landsAt;
  };

  // A bubble goes on showing a dish until it has landed.
  void crossOffDishesInFlight(std::vector<SeenOrder>& orders) {
    // A flight is kept for one frame beyond its landing, so that the bubble has time to change.
    const double lastFrame = hands_.seconds() - engine::Director::kTick;
    std::erase_if(inFlight_, [=](const Flight& flight) { return flight.landsAt < lastFrame; });
    for (const Flight& flight : inFlight_) {
      for (SeenOrder& order : orders) {
        const auto icon = std::ranges::find(order.codes, flight.code);
        if (icon == order.codes.end()) continue;
        order.codes.erase(icon);
        // One flight strikes off one dish. If two customers want the same dish and one is in
        // flight, the other order stays.
        break;
      }
    }
  }

  Hands& hands_;
  const KitchenDesign& design_;
  KitchenReader reader_;
  Cook cook_;
  std::vector<Flight> inFlight_;
};

}  // namespace

bool isKitchen(const Glance& glance) { return kitchenIn(glance) != nullptr; }

Attempt playKitchen(Hands& hands) {
  const KitchenDesign* design = kitchenIn(hands.look());
  if (!design) throw DeadEnd("no kitchen is running");
  KitchenPlayer player(hands, *design);
  const double start = hands.seconds();
  hands.repeatUntilDone("end the level", kLongestLevel, [&](const Glance& glance) {
    // The kitchen must be the front layer at the start, or this ends at once.
    if (glance.frontLayer() != design->className) return true;
    player.act(glance);
    return false;
  });
  const Glance end = hands.look();
  // The score is read from the frontmost label of the form "3/12". If there is none, `value()`
  // throws.
  const auto [reached, goal] = end.twoNumbers("%d/%d").value();
  return {end.hasLayer("LevelComplete_Popup"), reached, goal, hands.seconds() - start};
}

}  // namespace player
