// The painter on a canvas without a GPU: what each kind of drawing paints, and that painting only
// the damage paints the same as painting the whole frame.
#include "desktop/paint/painter.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <cstring>
#include <random>

#include "desktop/paint/png_reader.h"
#include "desktop/paint/software_canvas.h"
#include "desktop/paint/turned_painter.h"
#include "rig/rig.h"
#include "scratch_folder.h"

namespace desktop {
namespace {

using namespace engine;

// Colours are compared as 0xRRGGBB: at() strips the alpha byte, so these carry none. The fixture
// adds an opaque alpha itself when it fills the picture.
constexpr Uint32 kNothing = 0x000000;
constexpr Uint32 kRed = 0xff0000;
constexpr Uint32 kBlue = 0x0000ff;

// One pixel to the design unit. The tile lies from (100, 100) to (200, 200).
class PainterTest : public testing::Test {
 protected:
  // Members are initialised before this body runs, so the folder and the picture's name are ready
  // here. A bitmap's rows run downwards, so filling rows 100 to 199 with blue leaves red as the
  // upper half. The file has to be there before the first paint, which is when a bad one is
  // reported.
  PainterTest() {
    const Bitmap halves({200, 200});
    const SDL_Rect lower{0, 100, 200, 100};
    SDL_FillRect(halves.surface(), nullptr, 0xff000000 | kRed);
    SDL_FillRect(halves.surface(), &lower, 0xff000000 | kBlue);
    IMG_SavePNG(halves.surface(), (folder.path() / picture.name).c_str());
  }

  // Takes design coordinates, whose y runs upwards, while the frame's rows run downwards: y 175 is
  // row 768 - 1 - 175 = 592. Alpha is masked off. There is no range check, so x has to stay within
  // 0 to 1023 and y within 0 to 767.
  Uint32 at(int x, int y) const {
    return frame.pixels()[(frame.size().height - 1 - y) * frame.size().width + x] & 0xffffff;
  }
  void paint(const Drawings& drawings) { painter.paint(drawings); }
  // Upper right, lower right, lower left, upper left.
  std::vector<Uint32> quarters() const {
    // The tile's middle is (150, 150), and each point lies 25 from it both ways, well clear of the
    // edges, where colours may be blended.
    return {at(175, 175), at(175, 125), at(125, 125), at(125, 175)};
  }

  // The order of these members matters: the host and the painter take the folder, and the painter
  // draws on the frame's surface with the typesetter and host. Declared after them, it is made
  // last of these and destroyed first.
  ScratchFolder folder;
  rig::StrictHost host{folder.path()};
  Typesetter typesetter{rig::resourceFolder() / "Font.ttf"};
  Bitmap frame{{1024, 768}};
  Painter painter{std::make_unique<SoftwareCanvas>(*frame.surface()), folder.path(), typesetter,
                  host};
  Picture picture{"Red_Over_Blue.png", {100, 100}};
  // Points at the picture member rather than holding a copy, so both have to live as long as the
  // drawing is painted. Tests change this tile in place; gtest makes a new fixture for each test,
  // so nothing carries over.
  Drawing tile{.content = &picture, .size = picture.size, .transform = {.origin = {100, 100}}};
};

// A dial starts at the top: a quarter clockwise is the upper right alone, and three quarters
// anticlockwise leave just that quarter dark. One painter goes through all the cases, so a case
// also fails if something of the previous portion stays on the frame.
TEST_F(PainterTest, ProgressShowsJustItsPortion) {
  const std::pair<Portion, std::vector<Uint32>> cases[] = {
      {{Sweep::FromLeft, 0}, {kNothing, kNothing, kNothing, kNothing}},
      {{Sweep::FromLeft, 50}, {kNothing, kNothing, kBlue, kRed}},
      {{Sweep::FromBottom, 50}, {kNothing, kBlue, kBlue, kNothing}},
      {{Sweep::Clockwise, 0}, {kNothing, kNothing, kNothing, kNothing}},
      {{Sweep::Clockwise, 25}, {kRed, kNothing, kNothing, kNothing}},
      {{Sweep::Anticlockwise, 75}, {kNothing, kBlue, kBlue, kRed}},
      {{Sweep::Clockwise, 100}, {kRed, kBlue, kBlue, kRed}},
  };
  for (const auto& [portion, expected] : cases) {
    tile.portion = portion;
    paint({tile});
    EXPECT_EQ(quarters(), expected) << static_cast<int>(portion.sweep) << ", " << portion.percent;
  }
}

TEST_F(PainterTest, ClipsToThePixel) {
  // The pixels asked lie on both sides of each edge: column 120 is in and 119 out, row 179 is in
  // and 180 out. The last one, at x 200, is past the tile's own right edge.
  tile.clip = {120, 0, 1024, 180};
  paint({tile});
  EXPECT_THAT((std::vector{at(119, 170), at(120, 170), at(199, 179), at(199, 180), at(200, 170)}),
              testing::ElementsAre(kNothing, kRed, kRed, kNothing, kNothing));
}

TEST_F(PainterTest, OpacityLetsTheGroundThroughAndLightAddsToIt) {
  const Drawing ground{.content = Color{0, 200, 0}, .size = kDesignSize};
  // 51 of 255 is a fifth. Red gives 255 / 5 = 51 (0x33), and the ground keeps four fifths of its
  // green, 160 (0xa0). Additive, the tile takes nothing from the ground, whose green stays 200
  // (0xc8). Black at the same opacity just darkens: 160 green and no red.
  tile.opacity = 51;
  paint({ground, tile});
  EXPECT_EQ(at(150, 175), 0x33a000u);
  tile.isAdditive = true;
  paint({ground, tile});
  EXPECT_EQ(at(150, 175), 0x33c800u);
  paint({ground, {.content = kBlack, .size = kDesignSize, .opacity = 51}});
  EXPECT_EQ(at(150, 175), 0x00a000u);
}

// Five percent of the dial is 18 degrees, so its slanted edge runs through the sampled area up
// from the tile's middle. The turned tile has axes of length 1 (0.96² + 0.28² = 1), so it is
// rotated without scaling, and its left edge crosses the area. A hard edge would give two reds,
// none and full; more than eight means that it is blended.
TEST_F(PainterTest, SlantedEdgesAreSmooth) {
  Drawing dial = tile;
  dial.portion = {Sweep::Clockwise, 5};
  Drawing turned = tile;
  turned.transform = {{0.96f, 0.28f}, {-0.28f, 0.96f}, {100, 100}};
  for (const Drawing& drawing : {dial, turned}) {
    paint({drawing});
    std::set<Uint32> reds;
    for (int y = 160; y < 190; ++y) {
      for (int x = 60; x < 170; ++x) reds.insert(at(x, y) & kRed);
    }
    EXPECT_GT(reds.size(), 8u);
  }
}

// A bar that fills from the bottom keeps its bottom edge where it is, to the pixel, however full it
// is: else a frame painted from damage would keep a row of the last one. The edges lie on half
// pixels at this frame size, where rounding is most fragile.
TEST(BarDamage, AGrowingOrShrinkingBarPaintsAsIfWhole) {
  ScratchFolder folder;
  rig::StrictHost host{folder.path()};
  Typesetter typesetter{rig::resourceFolder() / "Font.ttf"};
  const PixelSize size{1200, 720};
  // Two painters draw the same sequence on frames of their own. One keeps its frame from step to
  // step and repaints what it takes to be damaged; the other is told before each step to repaint
  // everything, and so serves as the reference.
  Bitmap byDamageFrame(size);
  Bitmap wholeFrame(size);
  Painter byDamage{std::make_unique<SoftwareCanvas>(*byDamageFrame.surface()), folder.path(),
                   typesetter, host};
  Painter whole{std::make_unique<SoftwareCanvas>(*wholeFrame.surface()), folder.path(), typesetter,
                host};
  const Drawing ground{.content = Color{0, 0, 255}, .size = kDesignSize};
  long differ = 0;
  // The frame has 720 rows for 768 design units, a scale of 0.9375, so a bottom at 8 falls on 7.5
  // pixels and one at 200 on 187.5.
  for (const float bottom : {8.f, 200.f}) {
    for (const float height : {22.f, 37.f, 58.f}) {
      // Up, then down again.
      for (int step = 0; step < 540; ++step) {
        // Climbs from 1 by 0.37 a step and comes back the same way. At steps 269 and 270 it is 1 +
        // 0.37 * 269 = 100.53, so a portion slightly over 100 percent is painted too.
        const float shown = 1 + 0.37f * static_cast<float>(step < 270 ? step : 539 - step);
        const Drawing bar{.content = Color{0, 255, 0},
                          .size = {20, height},
                          .transform = {.origin = {100, bottom}},
                          .portion = Portion{Sweep::FromBottom, shown}};
        byDamage.paint({ground, bar});
        whole.repaintWhole();
        whole.paint({ground, bar});
        // Adds one for a frame with any differing byte, so the total counts frames, not pixels.
        differ += std::memcmp(byDamageFrame.pixels(), wholeFrame.pixels(),
                              size.area() * Bitmap::kBytesAPixel) != 0;
      }
    }
  }
  EXPECT_EQ(differ, 0) << "frames differ";
}

// A ground of varied pixels, on which a picture is laid in a canvas of its size.
class GroundTest : public testing::Test {
 protected:
  static constexpr int kSide = 160;

  GroundTest() {
    // The unsigned product wraps around and its upper 24 bits become the colour, so neighbouring
    // pixels differ, and a pixel taken from the wrong place is likely to show. The ground is the
    // same in each run, and opaque.
    for (int i = 0; i < kSide * kSide; ++i)
      ground.pixels()[i] = 0xff000000 | (i * 2654435761u >> 8);
  }

  // The frame's pixels after the picture is laid on the ground.
  std::vector<Uint32> laid(const Stamp& stamp, Bitmap& picture) {
    // Starts from a new frame each time, so two calls differ by nothing but the stamp and the
    // picture. The ground goes down first, pixel for pixel, as its quad spans the whole canvas.
    // The pixels are copied out because the frame ends with the call.
    Bitmap frame({kSide, kSide});
    SoftwareCanvas canvas(*frame.surface());
    Region all;
    all.add({0, 0, kSide, kSide});
    canvas.begin(all);
    canvas.draw({.quad = {{kSide, 0}, {0, kSide}, {}}, .clip = {0, 0, kSide, kSide}}, ground);
    canvas.beginLively(all);
    canvas.draw(stamp, picture);
    canvas.finish();
    return {frame.pixels(), frame.pixels() + kSide * kSide};
  }

  Bitmap ground{{kSide, kSide}};
};

// Pixels outside a picture's ink are not painted, which must change nothing: each picture is laid
// in each way once within its ink and once over all of its quad.
TEST_F(GroundTest, PaintsTheSameWithinAPicturesInk) {
  // The pixels are premultiplied: red is half of alpha and blue a third, so no channel exceeds its
  // alpha.
  const auto made = [](const std::function<Uint32(int, int)>& alphaAt) {
    const PixelSize size{40, 30};
    Bitmap picture(size);
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        const Uint32 alpha = alphaAt(x, y);
        picture.pixels()[y * size.width + x] = alpha << 24 | alpha / 2 << 16 | alpha / 3;
      }
    }
    return picture;
  };
  // Ink in columns 12 to 30 and rows 8 to 19, with alpha from 40 to 230 and clear pixels all
  // round.
  const auto patch = [](int x, int y) -> Uint32 {
    return x >= 12 && x < 31 && y >= 8 && y < 20 ? 40 + 10 * ((x + y) % 20) : 0;
  };
  // Alpha falls by 20 for each pixel of distance from the middle, so it is still above 75 at the
  // rim, where it drops to nothing.
  const auto disc = [](int x, int y) -> Uint32 {
    const double distance = std::hypot(x + 0.5 - 20, y + 0.5 - 15);
    return distance < 9 ? static_cast<Uint32>(255 - distance * 20) : 0;
  };
  // The smallest ink there can be. Smoothing spreads it beyond its own pixel, so an ink box taken
  // too tightly would cut it off.
  const auto dot = [](int x, int y) -> Uint32 { return x == 20 && y == 15 ? 255 : 0; };
  std::vector<std::pair<std::string, Bitmap>> pictures;
  pictures.emplace_back("patch", made(patch));
  pictures.emplace_back("disc", made(disc));
  pictures.emplace_back("dot", made(dot));
  const std::vector<Transform> quads{
      {{29.9f, 12.3f}, {-9.2f, 22.4f}, {60.3f, 40.7f}},    // turned
      {{-31.4f, -3.1f}, {2.2f, -23.8f}, {90.5f, 120.2f}},  // turned about
      {{50.9f, 50.9f}, {-38.2f, 38.2f}, {80.2f, 10.6f}},   // at 45 degrees, enlarged
      {{20.4f, 3.1f}, {-12.2f, 60.3f}, {70.7f, 30.1f}},    // tall and slightly turned
      {{68, 0}, {0, 51}, {10.4f, 20.6f}},                  // enlarged
      {{23, 0}, {0, 17.5f}, {100.5f, 90}},                 // shrunk
  };
  for (auto& [name, picture] : pictures) {
    for (const Transform& quad : quads) {
      // No ink is set for the first laying, which therefore covers the whole quad; the second
      // differs in the ink alone.
      Stamp stamp{.quad = quad, .clip = {0, 0, kSide, kSide}, .opacity = 200};
      const std::vector<Uint32> overAll = laid(stamp, picture);
      stamp.ink = picture.ink();
      const std::vector<Uint32> withinInk = laid(stamp, picture);
      // Without this, a picture that painted nothing either way would pass the comparison below.
      EXPECT_FALSE(std::equal(withinInk.begin(), withinInk.end(), ground.pixels()))
          << name << " does not show";
      long differ = 0;
      for (std::size_t i = 0; i < overAll.size(); ++i) differ += overAll[i] != withinInk[i];
      EXPECT_EQ(differ, 0) << name << ", quad from " << quad.origin.x;
    }
  }
  // Guards against an ink box that is correct merely because it covers everything. The patch takes
  // 19 of 40 columns (0.475) and 12 of 30 rows (0.4); the limits leave room for a margin of a
  // pixel on each side.
  const Ink ink = pictures[0].second.ink();
  EXPECT_LT(ink.box.width(), 0.6f);
  EXPECT_LT(ink.box.height(), 0.5f);
}

// A bar or dial that shows more or less than in the last frame changes no pixel outside what its
// stamp tells, and a small change tells less than all of it where the picture lies upright.
TEST_F(GroundTest, ChangesABarOrDialOnlyWhereItGrewOrShrank) {
  // Opaque and different from pixel to pixel, so a part that appears or goes shows as a change
  // against the ground.
  Bitmap picture({40, 30});
  for (int i = 0; i < 40 * 30; ++i) picture.pixels()[i] = 0xff000000 | (i * 40503u & 0xffffff);
  struct Change {
    Sweep sweep;
    float from;
    float to;
    bool isSmall;  // It leaves part of the quad alone, where the picture lies upright.
  };
  // For example, clockwise from 5 to 11 percent stays within the first quarter of the dial, so the
  // rectangle told can leave out the rest. From 0 to 100 the whole picture changes, and nothing
  // smaller can be asked.
  const std::vector<Change> changes{
      {Sweep::FromLeft, 30, 62.5f, true},       {Sweep::FromLeft, 80, 20, true},
      {Sweep::FromBottom, 10, 55, true},        {Sweep::FromBottom, 100, 0, false},
      {Sweep::Clockwise, 5, 11, true},          {Sweep::Clockwise, 12.5f, 37.5f, true},
      {Sweep::Clockwise, 0, 100, false},        {Sweep::Clockwise, 70, 63, true},
      {Sweep::Anticlockwise, 40, 90.5f, false}, {Sweep::Anticlockwise, 99, 1, false},
  };
  const std::vector<Transform> quads{
      {{68, 0}, {0, 51}, {10.4f, 20.6f}},                // upright
      {{-68, 0}, {0, -51}, {110.4f, 120.6f}},            // upright, flipped both ways
      {{29.9f, 12.3f}, {-9.2f, 22.4f}, {60.3f, 40.7f}},  // turned
  };
  for (const Transform& quad : quads) {
    for (const Change& change : changes) {
      Stamp before{.quad = quad,
                   .clip = {0, 0, kSide, kSide},
                   .opacity = 230,
                   .portion = Portion{change.sweep, change.from},
                   .ink = picture.ink()};
      Stamp after = before;
      after.portion->percent = change.to;
      const std::vector<Uint32> was = laid(before, picture);
      const std::vector<Uint32> now = laid(after, picture);
      // The later stamp is asked, with the earlier one as its argument. The two differ in the
      // percentage alone.
      const SDL_Rect changed = after.changeFrom(before);
      long differ = 0;
      long outside = 0;
      for (int i = 0; i < kSide * kSide; ++i) {
        if (was[i] == now[i]) continue;
        ++differ;
        const SDL_Point pixel{i % kSide, i / kSide};
        // SDL counts a rectangle's right and bottom edges as outside it, so a rectangle one pixel
        // too narrow is caught here.
        outside += !SDL_PointInRect(&pixel, &changed);
      }
      const std::string what = format("%d from %g to %g, %s", static_cast<int>(change.sweep),
                                      change.from, change.to, after.isUpright() ? "up" : "turned");
      EXPECT_GT(differ, 0) << what;
      EXPECT_EQ(outside, 0) << what;
      const SDL_Rect bounds = after.bounds();
      const SDL_Rect wasBounds = before.bounds();
      SDL_Rect both{};
      SDL_UnionRect(&bounds, &wasBounds, &both);
      // The comparison is with the union of both bounds, so it holds for growing and for shrinking
      // alike. Turned quads are left out: their changes are checked for being covered, not for
      // being small.
      if (after.isUpright() && change.isSmall) {
        EXPECT_LT(changed.w * changed.h, both.w * both.h) << what;
      }
    }
  }
}

// Against a plain reading of smoothing: each pixel's middle, taken back into the picture, mixes the
// four texels around it, and the result, faded, is laid over the ground.
TEST_F(GroundTest, TurnsAndSmoothsAPictureWhereItLies) {
  constexpr PixelSize kPicture{16, 12};
  constexpr double kOpacity = 160.0 / 255;
  Bitmap picture(kPicture);
  // Alpha falls from 255 to 75 across the columns, red grows with the row, and blue takes half of
  // what red leaves of alpha. Premultiplied, so no channel exceeds alpha.
  for (int i = 0; i < kPicture.area(); ++i) {
    const Uint32 alpha = 255 - 12 * (i % 16);
    const Uint32 red = alpha * (i / 16) / 12;
    picture.pixels()[i] = alpha << 24 | red << 16 | (alpha - red) / 2;
  }
  const Transform quad{{30.1f, 17.4f}, {-11.9f, 20.6f}, {20.3f, 8.2f}};
  const std::vector<Uint32> frame =
      laid({.quad = quad, .clip = {0, 0, kSide, kSide}, .opacity = 160}, picture);
  // Dividing the axes by 16 and 12 makes one unit one texel; the inverse then takes a point of the
  // frame to texel coordinates. The axes are not parallel, so there is an inverse to dereference.
  const Transform back =
      *Transform{quad.xAxis * (1.f / 16), quad.yAxis * (1.f / 12), quad.origin}.inverse();
  // Outside the picture a texel is clear in all its channels, so the picture's edges fade into the
  // ground.
  const auto texel = [&](int x, int y, int shift) -> double {
    if (x < 0 || y < 0 || x >= 16 || y >= 12) return 0;
    return picture.pixels()[y * 16 + x] >> shift & 255;
  };
  int worst = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Texel middles lie at halves, too, hence the half taken off: a point at (3.5, 2.5) becomes
      // (3, 2) with nothing across or down, which is that one texel unmixed. Floor is needed
      // rather than a plain cast, which would turn -0.3 into 0 instead of -1.
      const Vec2 at = back({x + 0.5f, y + 0.5f}) - Vec2{0.5f, 0.5f};
      const int left = static_cast<int>(std::floor(at.x));
      const int top = static_cast<int>(std::floor(at.y));
      const double across = at.x - left;
      const double down = at.y - top;
      const auto mixed = [&](int shift) {
        return ((texel(left, top, shift) * (1 - across) + texel(left + 1, top, shift) * across) *
                    (1 - down) +
                (texel(left, top + 1, shift) * (1 - across) +
                 texel(left + 1, top + 1, shift) * across) *
                    down) *
               kOpacity;
      };
      const double shown = mixed(24) / 255;
      for (const int shift : {0, 8, 16}) {
        const double under = ground.pixels()[y * kSide + x] >> shift & 255;
        // The mixed channel is already multiplied by alpha and opacity, so it is added as it is,
        // and just the ground is scaled by what shows through.
        const double expected = mixed(shift) + under * (1 - shown);
        const int painted = static_cast<int>(frame[y * kSide + x] >> shift & 255);
        worst = std::max(worst, std::abs(painted - static_cast<int>(std::lround(expected))));
      }
    }
  }
  // Allows for rounding in the canvas: a channel may be off by up to 3 levels of 255.
  EXPECT_LE(worst, 3);
}

// Where the processor lays four pixels at a time, it lays the very pixels that two at a time do:
// pictures of many sizes, turned, scaled and faded at random, over the edges of the frame too.
TEST_F(GroundTest, LaysTurnedPicturesAlikeFourOrTwoAtATime) {
  // The call both switches the mode and tells whether the processor has it. The switch belongs to
  // no canvas, so it has to be set before each laying below; the loop ends with it on.
  if (!layFourAtATime(true)) GTEST_SKIP() << "no 256-bit vectors here";
  std::mt19937 random(11);
  std::uniform_real_distribution<float> unit(0, 1);
  // Sizes run from 0.2 to 3.2 times the picture's, at angles over a full turn, with the origin
  // anywhere on the canvas, so many quads reach over its edges. The first of the four is at full
  // opacity, the others at a random one.
  const auto stamps = [&](PixelSize size) {
    std::vector<Stamp> all;
    for (int i = 0; i < 4; ++i) {
      const float angle = unit(random) * 6.3f;
      const float width = size.width * (0.2f + 3 * unit(random));
      const float height = size.height * (0.2f + 3 * unit(random));
      all.push_back({.quad = {{width * std::cos(angle), width * std::sin(angle)},
                              {-height * std::sin(angle), height * std::cos(angle)},
                              {unit(random) * kSide, unit(random) * kSide}},
                     .clip = {0, 0, kSide, kSide},
                     .opacity = static_cast<Uint8>(i == 0 ? 255 : random() % 256)});
    }
    return all;
  };
  long differ = 0;
  for (int round = 0; round < 60; ++round) {
    Bitmap picture({static_cast<int>(1 + random() % 70), static_cast<int>(1 + random() % 70)});
    for (int i = 0; i < picture.size().area(); ++i) {
      // At least a third of the pixels are meant to be fully clear. Taking a channel modulo alpha
      // + 1 keeps it within its alpha, and avoids a division by zero where alpha is 0.
      const Uint32 alpha = random() % 3 == 0 ? 0 : random() % 256;
      const auto channel = [&] { return random() % (alpha + 1); };
      picture.pixels()[i] = alpha << 24 | channel() << 16 | channel() << 8 | channel();
    }
    for (const Stamp& stamp : stamps(picture.size())) {
      layFourAtATime(false);
      const std::vector<Uint32> byTwos = laid(stamp, picture);
      layFourAtATime(true);
      const std::vector<Uint32> byFours = laid(stamp, picture);
      for (std::size_t i = 0; i < byTwos.size(); ++i) differ += byTwos[i] != byFours[i];
    }
  }
  EXPECT_EQ(differ, 0);
}

// Reads one row through the middle of the letter, from the tile's left edge to its right. Blended
// pixels are skipped and runs of one colour count once, so a single upright stroke gives ground,
// outline, letter, outline, ground.
TEST_F(PainterTest, AnOutlineSurroundsTheLetters) {
  const TextBlock block{
      "I", {"I"}, {.size = 80, .color = {255, 0, 0}, .outline = {0, 0, 255}, .outlineWidth = 5}};
  tile.content = &block;
  paint({tile});
  std::vector<Uint32> bands;
  for (int x = 100; x < 200; ++x) {
    const Uint32 color = at(x, 150);
    const bool isPure = color == kNothing || color == kRed || color == kBlue;
    if (isPure && (bands.empty() || bands.back() != color)) bands.push_back(color);
  }
  EXPECT_THAT(bands, testing::ElementsAre(kNothing, kBlue, kRed, kBlue, kNothing));
}

TEST_F(PainterTest, ADamagedPictureIsReportedByName) {
  const std::string whole = folder.read(picture.name);
  // Cut in half before anything is painted. The painter already exists by then, so the error has
  // to come out of paint() itself.
  folder.write(picture.name, whole.substr(0, whole.size() / 2));
  EXPECT_THAT([&] { paint({tile}); }, testing::ThrowsMessage<std::exception>(
                                          testing::HasSubstr("unreadable picture Red_Over_Blue")));
}

// Between them these have every kind of row, with alpha and without.
TEST(PngReader, AgreesWithAGeneralReader) {
  for (const char* name : {"Loading_BG.png", "MS_Title.png"}) {
    const auto file = rig::resourceFolder() / name;
    // The general reader gives straight alpha, here brought to the same 32-bit layout as the
    // bitmap's. The surface first loaded is a temporary, released once it is converted.
    const Surface expected(SDL_ConvertSurfaceFormat(Surface(IMG_Load(file.c_str())).get(),
                                                    SDL_PIXELFORMAT_ARGB8888, 0));
    const auto bitmap = readPng(file);
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->size(), (PixelSize{expected->w, expected->h}));
    long wrong = 0;
    for (long i = 0; i < bitmap->size().area(); ++i) {
      const Uint32 straight = static_cast<Uint32*>(expected->pixels)[i];
      const Uint32 alpha = straight >> 24;
      // Premultiplies with rounding to the nearest: 100 at alpha 129 is (12900 + 127) / 255 = 51,
      // where plain division would give 50.
      const auto channel = [&](int at) {
        return ((straight >> at & 255) * alpha + 127) / 255 << at;
      };
      wrong += bitmap->pixels()[i] != (alpha << 24 | channel(16) | channel(8) | channel(0));
    }
    EXPECT_EQ(wrong, 0) << name;
  }
}

TEST(BitmapCache, KeepsWhatIsOnScreenAndLetsTheOldestGo) {
  constexpr PixelSize kSize{10, 10};
  BitmapCache cache;
  // Plays that many frames, asking for the same one-letter names in each, and returns the letters
  // that had to be loaded, in order. The cache is shared between calls, so the expectations below
  // depend on their order.
  const auto loadsFor = [&](std::string_view names, int frames) {
    std::string loads;
    for (int frame = 0; frame < frames; ++frame) {
      cache.beginFrame(kSize);
      for (const char& name : names) {
        cache.get({&name, 1}, kSize, BitmapCache::Fit::Exact, [&] {
          loads += name;
          Bitmap bitmap(kSize);
          bitmap.pixels()[0] = kRed;
          return bitmap;
        });
      }
    }
    return loads;
  };
  // Twelve bitmaps, each the size of the frame, are loaded once and kept while in use. "ab" then
  // outlasts 100 frames of "z" alone, but of the ten names unasked for 201 frames, at least five
  // must have gone and be loaded again.
  EXPECT_EQ(loadsFor("abcdefghijkl", 100), "abcdefghijkl");
  EXPECT_EQ(loadsFor("ab", 100), "");
  EXPECT_EQ(loadsFor("z", 100), "z");
  EXPECT_EQ(loadsFor("ab", 1), "");
  EXPECT_THAT(loadsFor("cdefghijkl", 1), testing::SizeIs(testing::Ge(5)));
}

}  // namespace
}  // namespace desktop
