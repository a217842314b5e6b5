// Makes sense of a kitchen's screen: who wants what, and what is on the plates and on the stoves.
// The kitchen's tables tell it what the pictures mean and where things stand.
#pragma once

#include <map>
#include <set>

#include "kitchens/design/recipes.h"
#include "player/glance.h"

namespace player {

namespace kitchens = game::kitchens;

struct SeenOrder {
  std::vector<int> codes;
  float patience = 100;
};

struct SeenContainer {
  const kitchens::ContainerDesign* kind;
  kitchens::PictureName stage;
  Vec2 at;
};

struct SeenSlot {
  enum class Stage { Empty, Cooking, Ready, Burnt };

  const kitchens::ManualStationDesign* station;
  const kitchens::RawFoodDesign* food = nullptr;
  Stage stage = Stage::Empty;
  Vec2 at;
  int looksWhileReady = 0;
};

struct KitchenView {
  std::vector<SeenOrder> orders;  // In the order of arrival.
  std::vector<SeenContainer> containers;
  std::vector<SeenSlot> slots;  // The one that will burn first comes first.
};

class KitchenReader {
 public:
  explicit KitchenReader(const kitchens::KitchenDesign& design);

  // Empty while the kitchen is still fading in.
  KitchenView read(const Glance& glance);

 private:
  using FoodLook = std::pair<const kitchens::RawFoodDesign*, SeenSlot::Stage>;

  void learnLooksOf(const kitchens::RawFoodDesign& food);
  bool findBearings(const Glance& glance);
  Vec2 onScreen(Vec2 place) const;
  Vec2 scaled(Vec2 way) const { return {way.x * scale_.x, way.y * scale_.y}; }

  std::vector<SeenOrder> readOrders(const Glance& glance) const;
  std::vector<SeenContainer> readContainers(const Glance& glance) const;
  std::optional<SeenSlot> readSlot(const Glance& glance,
                                   const kitchens::ManualStationDesign& station,
                                   const kitchens::SlotDesign& slot) const;
  const kitchens::SlotDesign& slotNearest(Vec2 point,
                                          const kitchens::ManualStationDesign& station) const;

  const kitchens::KitchenDesign& design_;
  std::map<kitchens::PictureName, int> codeOfIcon_;
  std::map<kitchens::PictureName, kitchens::PictureName> stageOfLook_;
  std::map<kitchens::PictureName, FoodLook> foodOfLook_;
  std::map<const kitchens::SlotDesign*, int> looksWhileReady_;
  // How the play layer lies on the screen.
  std::optional<Vec2> middle_;
  Vec2 scale_;
};

}  // namespace player
