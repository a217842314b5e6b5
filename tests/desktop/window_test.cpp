// The desktop window: where a click lands when the picture sits between bands, and the place that
// the window is opened in at the next start.
#include "desktop/program/window.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <future>

#include "desktop/paint/painter.h"
#include "desktop/system/durable_files.h"
#include "rig/rig.h"
#include "scratch_folder.h"

namespace desktop {
namespace {

using engine::Vec2;

constexpr float kLaidOutFor = 1200.f / 720;

// The pixel of a window of that size that shows a point of the design space.
SDL_Point showing(Vec2 point, PixelSize window) {
  // Undoes inDesignSpace, to a whole pixel. Design y grows upwards and window y downwards, hence
  // the 1 - y / height.
  const SDL_Rect picture = pictureWithin(window, kLaidOutFor);
  return {picture.x + whole(point.x / engine::kDesignSize.width * static_cast<float>(picture.w)),
          picture.y +
              whole((1 - point.y / engine::kDesignSize.height) * static_cast<float>(picture.h))};
}

// SDL_Rect is a plain C struct without ==, so the matchers are given its four numbers as a vector.
std::vector<int> sidesOf(const SDL_Rect& rect) { return {rect.x, rect.y, rect.w, rect.h}; }

TEST(Letterbox, TheBandsLieBesideOrAboveThePictureAndTakeNoTaps) {
  // The shape is 5 : 3. A height of 700 gives a width of 1166.7, so 1167, and (1700 - 1167) / 2
  // leaves 266 at the left. In the tall window a width of 700 gives a height of 420, with (800 -
  // 420) / 2 = 190 above it.
  EXPECT_THAT(sidesOf(pictureWithin({1700, 700}, kLaidOutFor)),
              testing::ElementsAre(266, 0, 1167, 700));
  EXPECT_THAT(sidesOf(pictureWithin({700, 800}, kLaidOutFor)),
              testing::ElementsAre(0, 190, 700, 420));
  const engine::Box design = engine::Box::of(engine::kDesignSize);
  // One point in each band: x = 100 is left of 266 and x = 1600 is right of 266 + 1167 = 1433; y =
  // 100 is above 190 and y = 700 is below 190 + 420 = 610.
  for (const auto& [point, window] : {std::pair{SDL_Point{100, 350}, PixelSize{1700, 700}},
                                      {SDL_Point{1600, 10}, {1700, 700}},
                                      {SDL_Point{350, 100}, {700, 800}},
                                      {SDL_Point{350, 700}, {700, 800}}}) {
    EXPECT_FALSE(design.contains(inDesignSpace(point, window, kLaidOutFor)))
        << point.x << ", " << point.y << " of " << window.width << " x " << window.height;
  }
}

TEST(Letterbox, AClickOnAButtonStillPressesIt) {
  rig::Rig game;
  game.launch();
  game.wait(7);
  const Vec2 button = game.find("MLS_Setting.png").value().centre();
  for (const PixelSize window : {PixelSize{1700, 700}, {700, 800}, {1920, 1080}}) {
    const Vec2 landed = inDesignSpace(showing(button, window), window, kLaidOutFor);
    // The pixel was rounded to whole numbers, so the way back can miss by a pixel's worth of
    // design units. The 2 allows for that.
    EXPECT_NEAR(landed.x, button.x, 2);
    EXPECT_NEAR(landed.y, button.y, 2);
  }
  game.tap(inDesignSpace(showing(button, {1700, 700}), {1700, 700}, kLaidOutFor));
  game.wait(1);
  EXPECT_TRUE(game.hasLayer("Setting_Popup"));
}

// Where the window manager's frame would reach off the usable part of the screen, the window is
// made smaller or moved, as little as will do.
TEST(WindowPlace, IsFittedWithItsFrameWithinTheUsablePartOfTheScreen) {
  constexpr FrameSides kFrame{.top = 20, .left = 1, .bottom = 5, .right = 1};
  // The rectangles leave the frame out. On a usable 1280 x 800 the most that fits is 1280 - 1 - 1
  // = 1278 by 800 - 20 - 5 = 775, from (1, 20). A window of 600 high whose foot is off the screen
  // only moves, to 800 - 5 - 600 = 195. On the 200 x 200 screen the 240 x 240 window is not
  // shrunk; it goes where the frame's top and left edges still show.
  const struct {
    const char* what;
    SDL_Rect window;
    SDL_Rect usable;
    SDL_Rect fitted;
  } cases[] = {
      {"as large as the screen", {1, 20, 1280, 800}, {0, 0, 1280, 800}, {1, 20, 1278, 775}},
      {"already within", {141, 120, 1000, 600}, {0, 0, 1280, 800}, {141, 120, 1000, 600}},
      {"its foot off the screen", {100, 300, 1000, 600}, {0, 0, 1280, 800}, {100, 195, 1000, 600}},
      {"under a panel", {1, 20, 1280, 770}, {0, 30, 1280, 770}, {1, 50, 1278, 745}},
      {"on a second screen", {3000, 20, 1280, 800}, {1920, 0, 1280, 800}, {1921, 20, 1278, 775}},
      {"a screen smaller than any window", {5, 60, 240, 240}, {0, 0, 200, 200}, {1, 20, 240, 240}},
  };
  for (const auto& [what, window, usable, fitted] : cases) {
    EXPECT_EQ(sidesOf(fittedWithItsFrame(window, usable, kFrame)), sidesOf(fitted)) << what;
  }
}

// What stands where the file or its draft is to go: a pipe would hold the close up for ever.
TEST(WindowPlace, IsWrittenWhateverStandsInItsDraftsPlaceAndLeavesNoDraft) {
  const ScratchFolder folder;
  const auto file = folder.path() / "window";
  const auto draft = folder.path() / "window.new";
  const WindowPlace place{.width = 1300};
  mkfifo(draft.c_str(), 0600);
  // Opening a named pipe for writing blocks until somebody reads it, so the write runs on a thread
  // of its own and the test can time it.
  auto writing = std::async(std::launch::async, [&] { writeWindowPlace(file, place); });
  if (writing.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
    ADD_FAILURE() << "it waits for a reader of the named pipe";
    // Opening the pipe to read lets the blocked writer go on. Without it the get() below would
    // hang after the failure had been noted.
    std::ifstream(draft).get();
  }
  writing.get();
  ASSERT_TRUE(readWindowPlace(file));
  EXPECT_EQ(readWindowPlace(file)->width, 1300);
  EXPECT_FALSE(exists(draft));

  std::filesystem::remove(file);
  // A folder with something in it cannot be replaced by renaming a file onto it, so this write
  // cannot finish, and its draft has to be cleared away all the same.
  std::filesystem::create_directories(file / "inside");
  writeWindowPlace(file, place);
  EXPECT_FALSE(exists(draft));
}

// As a set of dotfiles keeps it: the link was once replaced by a file, and the file that it named
// left as it was.
TEST(WindowPlace, IsWrittenThroughALinkIntoTheFileThatItNames) {
  const ScratchFolder folder;
  const auto link = folder.path() / "config" / "window";
  std::filesystem::create_directories(link.parent_path());
  std::filesystem::create_directories(folder.path() / "dotfiles");
  const WindowPlace place{.width = 1300, .isMaximised = true};
  for (const bool isThere : {true, false}) {
    SCOPED_TRACE(isThere ? "a file" : "a link that leads nowhere yet");
    const auto named = folder.path() / "dotfiles" / (isThere ? "window" : "new-window");
    // Starts the named file with the default place, so that reading 1300 from it later shows that
    // it was written anew.
    if (isThere) writeWindowPlace(named, {});
    std::filesystem::remove(link);
    // A relative link is resolved from the folder that it lies in, here config, and not from the
    // working directory.
    std::filesystem::create_symlink(std::filesystem::path("..") / "dotfiles" / named.filename(),
                                    link);
    EXPECT_EQ(writeWindowPlace(link, place), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readWindowPlace(named), place);
    EXPECT_EQ(readWindowPlace(link), place);
    EXPECT_FALSE(exists(draftOf(link)));
  }
}

TEST(WindowPlace, IsKeptAndADamagedFileGivesTheUsualWindow) {
  ScratchFolder folder;
  const auto file = folder.path() / "config" / "window";
  EXPECT_FALSE(readWindowPlace(file));
  const WindowPlace wide{.width = 1700,
                         .height = 700,
                         .isMaximised = true,
                         .lastWidth = 1920,
                         .lastHeight = 1080,
                         .isFullscreen = true};
  writeWindowPlace(file, wide);
  const auto read = readWindowPlace(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(std::tie(read->width, read->height, read->isMaximised, read->lastWidth,
                     read->lastHeight, read->isFullscreen),
            std::tie(wide.width, wide.height, wide.isMaximised, wide.lastWidth, wide.lastHeight,
                     wide.isFullscreen));
  // As a release from before full screen wrote it.
  folder.write("config/window",
               "width 1700\nheight 700\nmaximised 1\nlast-width 1920\nlast-height 1050\n");
  // The fullscreen line may be left out, and the field then keeps its default; the other lines are
  // not optional, as the halved file below shows.
  EXPECT_EQ(readWindowPlace(file), (WindowPlace{.width = 1700,
                                                .height = 700,
                                                .isMaximised = true,
                                                .lastWidth = 1920,
                                                .lastHeight = 1050}));

  const std::string whole = folder.read("config/window");
  // The text has 67 characters, so its half is the first 33: it ends at "maximised 1" and lacks
  // both last sizes. The later entries are well formed but for one value, which shows that a
  // single bad number is enough to refuse the whole file.
  for (const std::string& damaged :
       {whole.substr(0, whole.size() / 2), std::string("\x89PNG\r\n"), whole + "width 2x\n",
        std::string("width 90000\nheight 700\nmaximised 0\nlast-width 1700\nlast-height 700\n"),
        std::string("width 1700\nheight 700\nmaximised 3\nlast-width 1700\nlast-height 700\n"),
        whole + "fullscreen 2\n"}) {
    folder.write("config/window", damaged);
    EXPECT_FALSE(readWindowPlace(file)) << damaged;
  }
}

}  // namespace
}  // namespace desktop
