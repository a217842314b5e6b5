// The game in a window of SDL's dummy driver, which has pixels but shows them nowhere.
#include "desktop/program/desktop_game.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/director.h"
#include "engine/message_box.h"
#include "failing_open.h"
#include "full_disk.h"
#include "rig/controls.h"
#include "rig/rig.h"
#include "scratch_folder.h"

namespace desktop {
namespace {

class DesktopGameTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  // Runs frames until a second has passed with none of them painted.
  void settle() {
    for (int frame = 0, still = 0; frame < 3000 && still < 60; ++frame) {
      const long painted = game.painter().framesPainted();
      game.runFrame(engine::Director::kTick);
      still = game.painter().framesPainted() == painted ? still + 1 : 0;
    }
  }

  ScratchFolder save;
  ScratchFolder config;
  DesktopGame game{rig::resourceFolder(), save.path(), config.path()};
};

// What the window showed may be gone, so the frame after is painted whole though nothing changed;
// the frame after that, nothing again.
TEST_F(DesktopGameTest, AWindowEventThatMayLoseThePictureBringsOneWholeFrame) {
  const std::vector<std::pair<Uint32, Uint8>> events{
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MAXIMIZED},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN},
      {SDL_RENDER_TARGETS_RESET, 0},
      {SDL_RENDER_DEVICE_RESET, 0}};
  settle();
  for (const auto& [type, windowEvent] : events) {
    const long painted = game.painter().framesPainted();
    SDL_Event event{.type = type};
    if (type == SDL_WINDOWEVENT) event.window = {.type = type, .windowID = 1, .event = windowEvent};
    SDL_PushEvent(&event);
    game.runFrame(engine::Director::kTick);
    game.runFrame(engine::Director::kTick);
    EXPECT_EQ(game.painter().framesPainted(), painted + 1) << type << ", " << int{windowEvent};
  }
}

// The dummy driver's screen is 1024 x 768, and it has no frames.
TEST(DesktopGameWindow, ARememberedWindowLargerThanTheScreenOpensAndIsKeptWithinIt) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const ScratchFolder save;
  const ScratchFolder config;
  writeWindowPlace(
      config.path() / "window",
      {.width = 3000, .height = 2000, .isMaximised = false, .lastWidth = 3000, .lastHeight = 2000});
  {
    DesktopGame game{rig::resourceFolder(), save.path(), config.path()};
    game.runFrame(engine::Director::kTick);
  }
  EXPECT_EQ(
      config.read("window"),
      "width 1024\nheight 768\nmaximised 0\nlast-width 1024\nlast-height 768\nfullscreen 0\n");
}

// Eyes on the game in the window, whose frames pass as they are run.
class InWindow : public rig::Controls {
 public:
  explicit InWindow(DesktopGame& game) : game_(game) {}

 private:
  void tick() override { game_.runFrame(engine::Director::kTick); }

  DesktopGame& game_;
};

// A place that could not be kept was once lost in silence. It is told once, at the start, as the
// save's troubles are, and play goes on. It was logged again at the end once the notice had shown,
// and a path of one long word ran past both edges of the notice's panel.
TEST(DesktopGameWindow, APlaceThatCannotBeKeptIsToldOnceWithinItsNoticeAndPlayGoesOn) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    // Makes the trouble in a scratch folder, and gives the config folder.
    std::function<fs::path(const fs::path&)> config;
    const char* reason;
    bool fillsTheDisk = false;
  };
  const auto aFile = [](const fs::path& config) {
    fs::create_directories(config.parent_path());
    std::ofstream(config) << "not a folder";
    return config;
  };
  const Case cases[] = {
      {"a config folder that is a file",
       [&](const fs::path& home) { return aFile(home / "config"); }, "not a directory"},
      {"a folder in the place's file",
       [](const fs::path& home) {
         fs::create_directories(home / "window" / "inside");
         return home;
       },
       "it is a folder"},
      {"a full disk", [](const fs::path& home) { return home; }, "a limit on the size of files",
       true},
      {"a config folder of a long name that is a file",
       [&](const fs::path& home) {
         return aFile(home / "a-very-long-name-for-the-folder-of-the-settings-of-one-player" /
                      "that-goes-on-and-on-past-the-width-of-any-line-of-a-notice");
       },
       "not a directory"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    const ScratchFolder save;
    const ScratchFolder home;
    std::optional<FullDisk> full;
    if (one.fillsTheDisk) full.emplace();
    std::ostringstream log;
    std::streambuf* const logWas = std::clog.rdbuf(log.rdbuf());
    {
      DesktopGame game{rig::resourceFolder(), save.path(), one.config(home.path())};
      InWindow window{game};
      const auto notices = [&] {
        std::vector<rig::Shown> found = window.shown();
        std::erase_if(found, [&](const rig::Shown& shown) {
          return !shown.text.starts_with(
                     "The window's size cannot be kept for the next start in ") ||
                 shown.text.find(one.reason) == std::string::npos;
        });
        return found;
      };
      ASSERT_TRUE(window.waitUntil([&] { return window.showsText("Window size"); }, 10));
      ASSERT_EQ(notices().size(), 1U);
      // The save tells of a full disk too, once its writer has tried, and over the place's notice.
      if (one.fillsTheDisk) {
        ASSERT_TRUE(window.waitUntil([&] { return window.showsText("Saved game"); }, 10));
      }
      // Within the panel, between its title and its button.
      const rig::Box panel = window.find(engine::kMessageBoxPicture).value().box;
      const rig::Box text = notices().front().box;
      EXPECT_TRUE(text.left >= panel.left && text.right <= panel.right);
      EXPECT_GE(text.bottom, window.find(engine::kMessageOkPicture).value().box.top);
      EXPECT_LE(text.top, window.findText("Window size").value().box.bottom);
      for (int open = one.fillsTheDisk ? 2 : 1; open > 0; --open) {
        window.wait(1);
        window.tap("Message_OK.png");
      }
      window.wait(1.5);
      EXPECT_TRUE(notices().empty());
      EXPECT_TRUE(window.waitUntil([&] { return window.hasLayer("MainLevelScreen"); }, 10));
    }
    std::clog.rdbuf(logWas);
    std::size_t logged = 0;
    for (std::size_t at = 0; (at = log.str().find("cannot be kept", at)) != std::string::npos;
         ++at) {
      ++logged;
    }
    EXPECT_EQ(logged, 1U) << log.str();
  }
}

namespace fs = std::filesystem;

// A copy of the shipped resources, as a player's installation may be spoilt: the damaged files
// are folders.
class SpoiltResources {
 public:
  SpoiltResources(std::initializer_list<const char*> missing,
                  std::initializer_list<const char*> damaged) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const auto& file : fs::directory_iterator(rig::resourceFolder())) {
      fs::create_symlink(file.path(), folder_.path() / file.path().filename());
    }
    for (const char* name : missing) fs::remove(folder_.path() / name);
    for (const char* name : damaged) {
      fs::remove(folder_.path() / name);
      fs::create_directory(folder_.path() / name);
    }
  }
  const fs::path& path() const { return folder_.path(); }

 private:
  ScratchFolder folder_;
};

// The game in its window on those resources.
struct SpoiltGame {
  SpoiltGame(std::initializer_list<const char*> missing, std::initializer_list<const char*> damaged)
      : resources(missing, damaged) {}

  const SpoiltResources resources;
  const ScratchFolder save;
  const ScratchFolder config;
  DesktopGame game{resources.path(), save.path(), config.path()};
  InWindow window{game};
};

TEST(DesktopGameResources, AMissingOrDamagedFileIsToldOnScreenOnceARunAndPlayGoesOn) {
  SpoiltGame spoilt({"MLS_Shop_Icon.png"}, {"MLS_Setting.png"});
  InWindow& window = spoilt.window;
  ASSERT_TRUE(window.waitUntil([&] { return window.showsText("Game files"); }, 10));
  EXPECT_TRUE(window.hasLayer("MainLevelScreen"));
  const auto told = [&] {
    return std::ranges::count_if(window.shown(), [](const rig::Shown& one) {
      return one.text.starts_with("A file of the game, ");
    });
  };
  EXPECT_EQ(told(), 1);
  EXPECT_TRUE(window.showsText(
      "A file of the game, MLS_Setting.png, is missing or damaged. The game goes on without it; "
      "reinstalling the game mends it."));

  window.wait(1);
  window.tap("Message_OK.png");
  window.wait(1);
  EXPECT_EQ(told(), 0);
  window.tap("MLS_Level_1.png");
  window.wait(1.5);
  EXPECT_TRUE(window.hasLayer("MainLevelScreen_Popup"));
  EXPECT_EQ(told(), 0);
}

// Nothing is wrong with the file, so reinstalling would not help.
TEST(DesktopGameResources, AFileThatCannotBeOpenedForWantOfDescriptorsIsToldAsThat) {
  const FailingOpen failing("MLS_Setting.png", EMFILE);
  SpoiltGame spoilt({}, {});
  InWindow& window = spoilt.window;
  ASSERT_TRUE(window.waitUntil([&] { return window.showsText("Game files"); }, 10));
  EXPECT_TRUE(window.showsText(
      "A file of the game, MLS_Setting.png, cannot be read: too many open files. The game goes on "
      "without it, and tries again when it next needs it."));
  EXPECT_FALSE(std::ranges::any_of(window.shown(), [](const rig::Shown& one) {
    return one.text.find("reinstall") != std::string::npos;
  }));
}

// The notice that tells of it is then without its own panel's picture.
TEST(DesktopGameResources, ANoticeWithoutItsPanelsPictureIsStillReadAndClosed) {
  SpoiltGame spoilt({"MLS_Setting.png"}, {"Message_Box.png"});
  InWindow& window = spoilt.window;
  ASSERT_TRUE(window.waitUntil([&] { return window.showsText("Game files"); }, 10));
  window.wait(1);
  window.tap("Message_OK.png");
  window.wait(1);
  EXPECT_FALSE(window.showsText("Game files"));
}

}  // namespace
}  // namespace desktop
