// Painting only what has changed must leave every frame exactly as painting it whole does.
#include <gmock/gmock.h>

#include <cstring>

#include "app/restaurants.h"
#include "desktop/paint/painter.h"
#include "desktop/paint/software_canvas.h"
#include "kitchens/design/kitchen_design.h"
#include "player/kitchen_player.h"
#include "player/navigator.h"
#include "rig/rig.h"

namespace desktop {
namespace {

using engine::Size;

struct Framing {
  Size layout;      // The frame that the game is laid out for.
  PixelSize shown;  // The canvas it is shown on, with bands where their ratios differ.
};

// Play in the busiest kitchen is broken off once this much of it has been seen.
constexpr double kKitchenSeconds = 40;

class Stop : public std::exception {};

class DamageTest : public testing::TestWithParam<Framing> {
 protected:
  DamageTest() {
    const float ratio = GetParam().layout.width / GetParam().layout.height;
    for (Painter* painter : {&byDamage, &whole}) painter->keepRatio(ratio);
    game.afterEachFrame([this] { compare(); });
  }

  void compare() {
    const auto drawings = engine::director().drawings();
    const bool changed = byDamage.paint(drawings);
    // With no short cut of any kind.
    whole.repaintWhole();
    whole.paint(drawings);
    ++frames;
    framesPainted += changed;
    const int rowBytes = byDamageFrame->w * 4;
    for (int y = 0; y < byDamageFrame->h; ++y) {
      const auto row = [&](const Surface& frame) {
        return static_cast<const char*>(frame->pixels) + static_cast<long>(y) * frame->pitch;
      };
      if (std::memcmp(row(byDamageFrame), row(wholeFrame), rowBytes) != 0) {
        ADD_FAILURE() << "frame " << frames << " differs in row " << y << " under "
                      << testing::PrintToString(game.layers());
        throw Stop();
      }
    }
  }

  // Plays the kitchen that is running for a while, or until it ends.
  void playKitchenForAWhile() {
    const double until = hands.seconds() + kKitchenSeconds;
    hands.afterEachFrame = [&] {
      if (hands.seconds() > until) throw Stop();
    };
    try {
      player::playKitchen(hands);
    } catch (const Stop&) {
    }
    hands.afterEachFrame = nullptr;
  }

  static Surface frameOf(PixelSize size) {
    return Surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888));
  }

  rig::Rig game{{.frame = GetParam().layout}};
  player::Hands hands{game};
  rig::StrictHost& host = game.host();
  Typesetter typesetter{rig::resourceFolder() / "Font.ttf"};
  Surface byDamageFrame = frameOf(GetParam().shown);
  Surface wholeFrame = frameOf(GetParam().shown);
  Painter byDamage{std::make_unique<SoftwareCanvas>(*byDamageFrame), rig::resourceFolder(),
                   typesetter, host};
  Painter whole{std::make_unique<SoftwareCanvas>(*wholeFrame), rig::resourceFolder(), typesetter,
                host};
  long frames = 0;
  long framesPainted = 0;
};

// From the launch, by the map and the hub, through a whole level and back.
TEST_P(DamageTest, TheRoadOfALevelLooksAsIfPaintedWhole) {
  player::Navigator navigator(hands);
  try {
    game.launch();
    navigator.openHub(1, player::Tab::Levels);
    navigator.select(1);
    navigator.startSelected();
    EXPECT_TRUE(player::playKitchen(hands).isWon);
    // Through the level's end, its rewards and back to the level list.
    navigator.openHub(1, player::Tab::Levels);
  } catch (const Stop&) {
  }
  EXPECT_GT(frames, 1000);
  // The splash's bar and the hub's opening move; what lies still is left alone.
  EXPECT_LT(framesPainted, frames);
}

TEST_P(DamageTest, TheBusiestKitchenLooksAsIfPaintedWhole) {
  constexpr int kRestaurant = 3;
  try {
    game.launch();
    for (const auto& unlock : game::kitchens::kitchenDesign(kRestaurant).unlocks) {
      game.set(unlock.key, 1);
    }
    game.level(game::restaurant(kRestaurant).lastLevel - 1, 1);
    playKitchenForAWhile();
  } catch (const Stop&) {
  }
  EXPECT_GT(frames, 2000);
}

INSTANTIATE_TEST_SUITE_P(Framings, DamageTest,
                         testing::Values(Framing{{1200, 720}, {1200, 720}},
                                         Framing{{1100, 500}, {900, 600}}),
                         [](const testing::TestParamInfo<Framing>& framing) {
                           const Framing& f = framing.param;
                           return engine::format("LaidOutFor%gx%gShownOn%dx%d", f.layout.width,
                                                 f.layout.height, f.shown.width, f.shown.height);
                         });

}  // namespace
}  // namespace desktop
