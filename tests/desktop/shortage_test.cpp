// Game files that cannot be read for want of descriptors or memory. Nothing is wrong with them, so
// they are not reported as damaged: the game goes on without them as it can, says what ran short,
// and reads them when they are next needed.
#include <gmock/gmock.h>

#include <cerrno>

#include "desktop/paint/painter.h"
#include "desktop/paint/software_canvas.h"
#include "desktop/paint/typesetter.h"
#include "desktop/program/desktop_game.h"
#include "desktop/program/mixer_sound.h"
#include "desktop/program/window.h"
#include "desktop/program/window_place.h"
#include "engine/fault.h"
#include "engine/message_box.h"
#include "engine/particle_effect.h"
#include "engine/sprite.h"
#include "failing_open.h"
#include "rig/rig.h"
#include "scratch_folder.h"
#include "short_memory.h"

namespace desktop {
namespace {

using testing::HasSubstr;
using testing::Not;

// What the system answers, and what the game then tells.
struct Shortfall {
  int error;
  const char* told;
};

const Shortfall kShortfalls[] = {
    {EMFILE, "too many open files"},
    {ENFILE, "too many open files in system"},
    {ENOMEM, "there is not enough memory"},
};

// Asks for the file in the same setting each time, and tells whether it had it.
using Need = std::function<bool()>;

bool drawsParticles() {
  return std::ranges::any_of(engine::director().drawings(), &engine::Drawing::isParticle);
}

// Particles of the coin's tail, which read their property list as they start.
Need playsParticles(rig::Rig& rig) {
  engine::Node& scene = rig.emptyScene();
  return [&rig, &scene] {
    engine::addParticles(scene, "CoinTail.plist", {512, 384});
    rig.wait(0.1);
    return drawsParticles();
  };
}

// A painter of its own on a frame of its own, on which what it is given shows or nothing does. Its
// first frame is painted at once, as a window's is, which makes what the canvas paints in.
struct Painting {
  explicit Painting(engine::Host& host)
      : painter(std::make_unique<SoftwareCanvas>(*frame.surface()), rig::resourceFolder(),
                typesetter, host) {
    painter.paint({});
  }

  bool shows(const engine::Drawings& drawings) {
    painter.paint(drawings);
    const std::span pixels(frame.pixels(), frame.size().area());
    return std::ranges::any_of(pixels, [](Uint32 pixel) { return (pixel & 0xffffff) != 0; });
  }

  Typesetter typesetter{rig::resourceFolder() / "Font.ttf"};
  Bitmap frame{{1024, 768}};
  Painter painter;
};

// The picture alone.
Need paints(rig::Rig& rig, const char* name) {
  struct Picture : Painting {
    Picture(engine::Host& host, const char* name) : Painting(host), picture{name, {300, 200}} {}

    engine::Picture picture;
    engine::Drawing drawing{
        .content = &picture, .size = picture.size, .transform = {.origin = {100, 100}}};
  };
  const auto painting = std::make_shared<Picture>(rig.host(), name);
  return [painting] { return painting->shows({painting->drawing}); };
}

// A sprite of it, made the first time only, as a screen's sprites are made once; shown with what
// the game's scene shows after a second. It has its size from the first, as what is laid out by it
// would be laid out wrong for good.
Need paintsASpriteMadeOnce(rig::Rig& rig, const char* name) {
  const auto painting = std::make_shared<Painting>(rig.host());
  engine::Node& scene = rig.emptyScene();
  return [&rig, &scene, painting, name, isMade = std::make_shared<bool>()] {
    if (!std::exchange(*isMade, true)) {
      EXPECT_NE(engine::addSprite(scene, name, {512, 384}).size(), engine::Size{});
    }
    rig.wait(1);
    return painting->shows(engine::director().drawings());
  };
}

TEST(Shortage, AFileThatTheGameCanGoWithoutIsToldAsAShortageAndReadWhenNextNeeded) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const struct {
    const char* file;
    std::function<Need(rig::Rig&)> setUp;
  } readers[] = {
      // Made while short, and shown once it can be read.
      {"PA1_Back_BG.png",
       [](rig::Rig& rig) { return paintsASpriteMadeOnce(rig, "PA1_Back_BG.png"); }},
      // At the launch, for the first picture shown: the sprite is given its size once it is known.
      {"Pictures.plist",
       [](rig::Rig& rig) {
         return [&rig, made = std::make_shared<engine::Sprite*>()] {
           if (*made) rig.wait(1);
           if (!*made) *made = &engine::addSprite(rig.emptyScene(), "BlackBG_2.png", {});
           return (*made)->size() != engine::Size{};
         };
       }},
      {"CoinTail.plist", playsParticles},
      {"MS_Title.png", [](rig::Rig& rig) { return paints(rig, "MS_Title.png"); }},
      {"served.wav",
       [](rig::Rig& rig) {
         return [&rig] {
           rig.sound().playEffect("served.wav");
           return !rig.takeSounds().empty();
         };
       }},
      {"served.wav",
       [](rig::Rig& rig) {
         const auto sound = std::make_shared<MixerSound>(rig::resourceFolder(), rig.host());
         return [sound] {
           Mix_HaltChannel(-1);
           sound->playEffect("served.wav");
           return Mix_Playing(-1) > 0;
         };
       }},
      {"Quillorn_BG.mp3",
       [](rig::Rig& rig) {
         const auto sound = std::make_shared<MixerSound>(rig::resourceFolder(), rig.host());
         return [sound] {
           sound->loopMusic("Quillorn_BG.mp3");
           return Mix_PlayingMusic() != 0;
         };
       }},
  };
  for (const auto& [file, setUp] : readers) {
    for (const auto& [error, told] : kShortfalls) {
      SCOPED_TRACE(std::string(file) + ", " + told);
      rig::Rig rig;
      const Need need = setUp(rig);
      {
        const FailingOpen failing(file, error);
        bool isHad = true;
        EXPECT_NO_THROW(isHad = need());
        EXPECT_FALSE(isHad);
      }
      const std::vector<std::string>& logged = rig.host().lines;
      EXPECT_THAT(logged,
                  testing::Contains(HasSubstr("cannot read " + std::string(file) + ": " + told)));
      EXPECT_THAT(logged, testing::Each(Not(HasSubstr("damaged"))));
      EXPECT_TRUE(need());
    }
  }
}

// A text alone, set in the font.
Need setsText(rig::Rig& rig, const char* text) {
  struct Text : Painting {
    Text(engine::Host& host, const char* text)
        : Painting(host), block{.text = text, .lines = {text}, .style = {.size = 40}} {}

    engine::TextBlock block;
    engine::Drawing drawing{
        .content = &block, .size = {400, 60}, .transform = {.origin = {100, 100}}};
  };
  const auto painting = std::make_shared<Text>(rig.host(), text);
  return [painting] { return painting->shows({painting->drawing}); };
}

// Files read whole, whose decoding runs out of memory: nothing is wrong with them either, and they
// are decoded again when next needed.
TEST(Shortage, AFileWhoseDecodingRunsOutOfMemoryIsToldAsAShortageAndDecodedWhenNextNeeded) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const struct {
    const char* what;
    const char* file;
    std::function<Need(rig::Rig&)> setUp;
  } decoders[] = {
      {"a sound effect", "served.wav",
       [](rig::Rig& rig) {
         const auto sound = std::make_shared<MixerSound>(rig::resourceFolder(), rig.host());
         return [sound] {
           Mix_HaltChannel(-1);
           sound->playEffect("served.wav");
           return Mix_Playing(-1) > 0;
         };
       }},
      {"music", "Quillorn_BG.mp3",
       [](rig::Rig& rig) {
         const auto sound = std::make_shared<MixerSound>(rig::resourceFolder(), rig.host());
         return [sound] {
           sound->loopMusic("Quillorn_BG.mp3");
           return Mix_PlayingMusic() != 0;
         };
       }},
      {"a picture", "MS_Title.png", [](rig::Rig& rig) { return paints(rig, "MS_Title.png"); }},
      {"a property list", "CoinTail.plist", playsParticles},
      // The font is opened at each size that text is set in.
      {"text of a size not set before", "Font.ttf",
       [](rig::Rig& rig) { return setsText(rig, "Served"); }},
      {"text of a size set before", "Font.ttf",
       [](rig::Rig& rig) {
         EXPECT_TRUE(setsText(rig, "Served")());
         return setsText(rig, "Burnt");
       }},
  };
  for (const auto& [what, file, setUp] : decoders) {
    SCOPED_TRACE(what);
    rig::Rig rig;
    const Need need = setUp(rig);
    {
      const ShortMemory shortMemory;
      bool isHad = true;
      EXPECT_NO_THROW(isHad = need());
      EXPECT_FALSE(isHad);
    }
    const std::vector<std::string>& logged = rig.host().lines;
    EXPECT_THAT(logged, testing::Contains(HasSubstr("cannot read " + std::string(file) +
                                                    ": there is not enough memory")));
    EXPECT_THAT(logged, testing::Each(Not(HasSubstr("damaged"))));
    EXPECT_TRUE(need());
  }
}

// Nor is the font, which the game cannot start without.
TEST(Shortage, AFontThatRunsOutOfMemoryAsItOpensStopsTheStartAsAShortage) {
  const auto open = [] { Typesetter(rig::resourceFolder() / "Font.ttf"); };
  {
    const ShortMemory shortMemory;
    EXPECT_THAT(open,
                testing::ThrowsMessage<engine::Shortage>(testing::AllOf(
                    HasSubstr("Font.ttf: there is not enough memory"), Not(HasSubstr("damaged")))));
  }
  EXPECT_NO_THROW(open());
}

// A notice may tell of open files running short, while they still are. It shows whole all the same,
// and hides what lies under it: two notices open together do not show their texts over each other.
TEST(Shortage, ANoticeShowsWholeWhileOpenFilesRunShort) {
  for (const char* picture : {"Message_Box.png", "Message_OK.png"}) {
    SCOPED_TRACE(picture);
    rig::Rig rig;
    rig.emptyScene();
    Painting painting(rig.host());
    engine::showNotice("A file of the game cannot be read: too many open files.", "Game files");
    engine::showNotice("Your game could not be saved: too many open files.", "Saved game");
    rig.wait(2);
    Painting unhindered(rig.host());
    ASSERT_TRUE(unhindered.shows(engine::director().drawings()));
    const FailingOpen failing(picture, EMFILE);
    ASSERT_TRUE(painting.shows(engine::director().drawings()));
    EXPECT_TRUE(
        std::ranges::equal(std::span(painting.frame.pixels(), painting.frame.size().area()),
                           std::span(unhindered.frame.pixels(), unhindered.frame.size().area())));
  }
}

// The game cannot start without its font or its level data.
TEST(Shortage, AFileThatTheGameCannotStartWithoutStopsItAsAShortageAndIsReadAtTheNextStart) {
  const struct {
    const char* file;
    std::function<void(std::optional<rig::Rig>&)> start;
  } starts[] = {
      {"Font.ttf", [](std::optional<rig::Rig>& rig) { rig.emplace(); }},
      {"Customer_Item_Marlowick.plist",
       [](std::optional<rig::Rig>& rig) {
         if (!rig) rig.emplace();
         rig->launch();
       }},
  };
  for (const auto& [file, start] : starts) {
    for (const auto& [error, told] : kShortfalls) {
      SCOPED_TRACE(std::string(file) + ", " + told);
      std::optional<rig::Rig> rig;
      {
        const FailingOpen failing(file, error);
        EXPECT_THAT([&] { start(rig); },
                    testing::ThrowsMessage<engine::Fault>(testing::AllOf(
                        testing::StartsWith("cannot read "),
                        HasSubstr(std::string(file) + ": " + told), Not(HasSubstr("damaged")))));
      }
      EXPECT_FALSE(rig && rig->isLaunched());
      EXPECT_NO_THROW(start(rig));
    }
  }
}

// Nor is the place that could not be read written over at the end, where the player has not moved
// the window since.
TEST(Shortage, AWindowPlaceThatCouldNotBeReadIsKept) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const ScratchFolder save;
  const ScratchFolder config;
  const WindowPlace kept{
      .width = 900, .height = 600, .isMaximised = false, .lastWidth = 900, .lastHeight = 600};
  writeWindowPlace(config.path() / "window", kept);
  {
    std::optional<FailingOpen> failing(std::in_place, "window", EMFILE);
    DesktopGame game{rig::resourceFolder(), save.path(), config.path()};
    failing.reset();
    game.runFrame(engine::Director::kTick);
  }
  EXPECT_EQ(readWindowPlace(config.path() / "window"), kept);
}

// Neither is reported where it is missing or damaged either: the icon is told as a shortage, read
// or decoded.
TEST(Shortage, TheWindowOpensWithoutItsIconOrItsPlace) {
  const ScratchFolder config;
  writeWindowPlace(config.path() / "window", {});
  const auto readsIcon = [] { readIcon(rig::resourceFolder() / "Window_Icon.png"); };
  for (const auto& [error, told] : kShortfalls) {
    SCOPED_TRACE(told);
    {
      const FailingOpen failing("Window_Icon.png", error);
      EXPECT_THAT(readsIcon, testing::ThrowsMessage<engine::Shortage>(HasSubstr(told)));
    }
    const FailingOpen failing("window", error);
    EXPECT_FALSE(readWindowPlace(config.path() / "window").has_value());
  }
  {
    const ShortMemory shortMemory;
    EXPECT_THAT(readsIcon,
                testing::ThrowsMessage<engine::Shortage>(HasSubstr("there is not enough memory")));
  }
  EXPECT_TRUE(readIcon(rig::resourceFolder() / "Window_Icon.png"));
}

}  // namespace
}  // namespace desktop
