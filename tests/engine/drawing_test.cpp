/*
 * Builds small node trees on the empty scene and checks what the rig reports of them: places,
 * drawing order, wrapped size and the error for a resource that is not there.
 */
#include "stage.h"

namespace engine {
namespace {

using Drawn = Stage;

TEST_F(Drawn, AChildCountsFromItsParentsCornerAndALayerScalesAboutItsCentre) {
  Layer& layer = addLayer(scene);
  layer.setScale(0.5f, 2);
  layer.setPosition({0, -10});
  addLabel(addSprite(layer, kSquare, {612, 434}), "child", {}, {4, 14});
  // The sprite's corner is at (612 - 64, 434 - 64), which puts the child at (552, 384) in the
  // layer. About the centre (512, 384), x is halved to 532 and y stays; the layer's -10 then gives
  // 374.
  EXPECT_EQ(rig.findText("child")->centre(), (Vec2{532, 374}));
}

TEST_F(Drawn, InOrderOfAddingWithNegativeOrdersBehindAndGlobalOrdersOnTop) {
  Label& parent = addLabel(scene, "b", {}, kScreenCentre);
  addLabel(parent, "f", {}, {}, -2).setGlobalOrder(1);
  addLabel(parent, "e", {}, {}, 5);
  addLabel(parent, "c", {}, {});
  addLabel(parent, "d", {}, {});
  addLabel(parent, "a", {}, {}, -1);
  for (const auto& shown : rig.shown()) notes += shown.text;
  EXPECT_EQ(notes, "abcdef");
}

TEST_F(Drawn, ALabelWrapsInItsBox) {
  const Label& label = addLabel(scene, "one two three\nfour", {.size = 20, .box = {90, 0}}, {});
  EXPECT_EQ(label.size(), (Size{90, 3 * 20 * TextBlock::kLineHeight}));
}

TEST_F(Drawn, AMissingResourceIsReportedByName) {
  using testing::HasSubstr;
  using testing::ThrowsMessage;
  EXPECT_THAT([] { Sprite("No.png"); }, ThrowsMessage<std::exception>(HasSubstr("No.png")));
  EXPECT_THAT([] { ParticleEffect("No.plist"); },
              ThrowsMessage<std::exception>(HasSubstr("No.plist")));
}

}  // namespace
}  // namespace engine
