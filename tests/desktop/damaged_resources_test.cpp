// Resources spoilt on purpose in a copy of the shipped ones. Each is reported by name, as a missing
// one is, and only once.

#include <gmock/gmock.h>

#include "app/level_data.h"
#include "desktop/paint/png_reader.h"
#include "desktop/program/mixer_sound.h"
#include "desktop/program/window.h"
#include "desktop/program/window_place.h"
#include "desktop/system/file_bytes.h"
#include "engine/fault.h"
#include "engine/particle_effect.h"
#include "engine/sprite.h"
#include "no_file.h"
#include "rig/rig.h"
#include "scratch_folder.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Spoil = std::string (*)(std::string);

std::string cutInHalf(std::string bytes) { return bytes.substr(0, bytes.size() / 2); }
// Needs at least four bytes: with fewer the subtraction wraps round and nothing is cut. In a PNG
// these four are the checksum of the closing chunk, so the picture data itself is untouched.
std::string cutTheEnd(std::string bytes) { return bytes.substr(0, bytes.size() - 4); }
std::string flipAByte(std::string bytes) {
  // Changes one bit and keeps the length, so a look at the size alone cannot find it. The bytes
  // must not be empty.
  bytes[bytes.size() * 2 / 5] ^= 0x10;
  return bytes;
}
// Only a mark: spoil knows it by its address and then writes no file at all. That is why emptied,
// which also returns nothing, is a function of its own: it leaves a file of no bytes behind.
std::string takeAway(std::string) { return {}; }
std::string emptied(std::string bytes) {
  bytes.clear();
  return bytes;
}

// Gives an empty string for a file that is empty or cannot be opened.
std::string contentsOf(const fs::path& file) {
  return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

// The message of the Fault that it ends in, if any.
std::string faultOf(const std::function<void()>& act) {
  // An empty answer means that no Fault was thrown. Exceptions of other types pass through and
  // fail the test.
  try {
    act();
  } catch (const engine::Fault& fault) {
    return fault.what();
  }
  return {};
}

// Links to the shipped resources, but for the one that a test spoils.
class DamagedResources : public testing::Test {
 protected:
  DamagedResources() {
    for (const auto& file : fs::directory_iterator(rig::resourceFolder())) {
      fs::create_symlink(file.path(), folder.path() / file.path().filename());
    }
  }

  void spoil(const std::string& name, Spoil how) {
    // Read from the shipped folder and not from the copy, so that damages do not add up when a
    // test spoils the same file several times.
    const std::string bytes = contentsOf(rig::resourceFolder() / name);
    // The link has to go before the write, which would otherwise follow it and change the shipped
    // file. Removing a name that is already gone, as after takeAway, is no error.
    fs::remove(folder.path() / name);
    if (how != takeAway) folder.write(name, how(bytes));
  }

  ScratchFolder folder;
};

// By a sprite, or by the particle file that names it.
TEST_F(DamagedResources, APictureIsReportedWhenFirstAskedForAndThenHasNoSize) {
  const std::tuple<Spoil, std::string> cases[] = {
      {cutInHalf, "damaged picture BlackBG_2.png"},
      {cutTheEnd, "damaged picture BlackBG_2.png"},
      {flipAByte, "damaged picture BlackBG_2.png"},
      {takeAway, "missing picture BlackBG_2.png"},
  };
  // The particle file itself is sound; it only leads to the spoilt picture by a second way.
  folder.write("Soot.plist",
               "<plist><dict><key>picture</key><string>BlackBG_2.png</string>"
               "<key>burst</key><integer>3</integer></dict></plist>");
  const std::function<void(engine::Node&)> askers[] = {
      [](engine::Node& scene) { engine::addSprite(scene, "BlackBG_2.png", {}); },
      [](engine::Node& scene) { engine::addParticles(scene, "Soot.plist", {}); },
  };
  for (const auto& [how, report] : cases) {
    spoil("BlackBG_2.png", how);
    for (const auto& ask : askers) {
      // A new rig for each asker, since a report is made only once and the second asker would
      // otherwise meet a picture already reported.
      rig::Rig rig({.resources = folder.path()});
      engine::Node& scene = rig.emptyScene();
      EXPECT_THAT([&] { ask(scene); }, ThrowsMessage<engine::Fault>(HasSubstr(report)));
      // Asking again in the same rig does not throw, and the sprite comes out with no size.
      EXPECT_EQ(engine::addSprite(scene, "BlackBG_2.png", {}).size(), engine::Size{});
    }
  }
}

// Told with the file's path, what is wrong with it and what mends it.
TEST_F(DamagedResources, TheFontStopsTheStart) {
  const std::string font = (folder.path() / "Font.ttf").string();
  const std::tuple<Spoil, std::string> cases[] = {
      {cutTheEnd, "damaged font Font.ttf: " + font +
                      ": the file is cut short. Reinstalling the game mends it."},
      {cutInHalf, "damaged font Font.ttf: " + font +
                      ": the file is cut short. Reinstalling the game mends it."},
      {flipAByte, "damaged font Font.ttf: " + font +
                      ": a part of the file has been changed. Reinstalling the game mends it."},
      {emptied,
       "damaged font Font.ttf: " + font + ": the file is empty. Reinstalling the game mends it."},
      {takeAway,
       "missing font Font.ttf: " + font + " is not there. Reinstalling the game puts it back."},
  };
  for (const auto& [how, report] : cases) {
    spoil("Font.ttf", how);
    // The rig's construction already throws; no launch is needed. The text is compared whole, so
    // its wording and the path are part of what is tested.
    EXPECT_THAT([&] { rig::Rig({.resources = folder.path()}); },
                ThrowsMessage<engine::Fault>(testing::StrEq(report)));
  }
  // What stands in the font's place.
  fs::remove(folder.path() / "Font.ttf");
  // A directory is there but is no regular file, so it is told as damaged and not as missing.
  fs::create_directory(folder.path() / "Font.ttf");
  EXPECT_THAT([&] { rig::Rig({.resources = folder.path()}); },
              ThrowsMessage<engine::Fault>(
                  testing::StrEq("damaged font Font.ttf: " + font +
                                 ": not a regular file. Reinstalling the game mends it.")));
}

TEST_F(DamagedResources, AParticleFileIsReportedOnce) {
  for (const Spoil how : {cutTheEnd, takeAway}) {
    spoil("CoinTail.plist", how);
    rig::Rig rig({.resources = folder.path()});
    engine::Node& scene = rig.emptyScene();
    EXPECT_THAT([&] { engine::addParticles(scene, "CoinTail.plist", {}); },
                ThrowsMessage<engine::Fault>(HasSubstr("CoinTail.plist")));
    // The same rig has reported this file above and now keeps quiet about it.
    EXPECT_NO_THROW(engine::addParticles(scene, "CoinTail.plist", {}));
  }
}

// The shipped file is read as ever; what stands in its place is reported as damaged.
TEST_F(DamagedResources, WhatIsNoFileIsReportedByNameAndNeitherCrashesNorWaitsNorFillsTheMemory) {
  // SDL's dummy driver lets MixerSound run without a sound device. It is set before the first
  // mixer is made, and replaces a value that is already there.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path levels = folder.path() / "levels.plist";
  // A real copy in the test's own folder, where something else can take its place.
  fs::copy_file(rig::resourceFolder() / game::kLevelDataFile, levels);
  const fs::path window = folder.path() / "window";
  // Gives the window's entry a good file to read first, as the shipped resources do for others.
  writeWindowPlace(window, {});
  // Wraps a step so that each call runs it in a rig of its own, where nothing has been reported
  // yet. The step is captured by copy, because the parameter is gone by the time the wrapper is
  // called.
  const auto inRig = [&](auto act) {
    return [&, act] {
      rig::Rig rig({.resources = folder.path(), .levelsFile = levels});
      act(rig);
    };
  };
  // Some readers answer with nothing instead of throwing. This turns that into a Fault, so that
  // the loop below can treat all entries alike.
  const auto orFault = [](bool isRead, const char* report) {
    if (!isRead) throw engine::Fault(report);
  };
  rig::StrictHost host(folder.path());
  // Each entry is one way of reading one file. A file stands here twice where two readers open it,
  // such as the rig's sound and MixerSound for served.wav. The report need only be a part of the
  // message.
  const struct {
    std::string file;
    std::string report;
    std::function<void()> read;
  } kinds[] = {
      {"BlackBG_2.png", "damaged picture BlackBG_2.png",
       inRig([](rig::Rig& rig) { engine::addSprite(rig.emptyScene(), "BlackBG_2.png", {}); })},
      // As the painter reads one that has been found whole.
      {"BlackBG_2.png", "unreadable picture",
       [&] {
         orFault(readPng(folder.path() / "BlackBG_2.png").has_value(), "unreadable picture");
       }},
      {"Font.ttf", "damaged font Font.ttf", inRig([](rig::Rig&) {})},
      {"CoinTail.plist", "CoinTail.plist: ", inRig([](rig::Rig& rig) {
         engine::addParticles(rig.emptyScene(), "CoinTail.plist", {});
       })},
      {"levels.plist", "levels.plist: ", inRig([](rig::Rig& rig) { rig.launch(); })},
      {"served.wav", "damaged sound served.wav",
       inRig([](rig::Rig& rig) { rig.sound().playEffect("served.wav"); })},
      {"served.wav", "damaged sound served.wav",
       [&] { MixerSound(folder.path(), host).playEffect("served.wav"); }},
      {"Quillorn_BG.mp3", "damaged music Quillorn_BG.mp3",
       [&] { MixerSound(folder.path(), host).loopMusic("Quillorn_BG.mp3"); }},
      {"Window_Icon.png", "no icon",
       [&] { orFault(readIcon(folder.path() / "Window_Icon.png") != nullptr, "no icon"); }},
      {"window", "no window place",
       [&] { orFault(readWindowPlace(window).has_value(), "no window place"); }},
  };
  for (const auto& [file, report, read] : kinds) {
    SCOPED_TRACE(file);
    EXPECT_EQ(faultOf(read), "");
    for (const NoFile kind : kNoFiles) {
      SCOPED_TRACE(nameOf(kind));
      // Lasts for one round of the loop. The file must be back afterwards, since a later entry may
      // read the same one and expect no Fault.
      const StandIn standIn(folder.path() / file, kind);
      EXPECT_THAT(faultOf(read), HasSubstr(report));
    }
  }
}

TEST(ReadingAFile, TakesItWholeUpToTheSizeAllowedForItsKindAndNoMore) {
  const ScratchFolder folder;
  // The limit is 10, so 9, 10 and 11 test its edge: 10 bytes are still whole, while 11 are damaged
  // and none of them are handed over. A file of no bytes counts as whole here.
  for (const std::size_t length : {0, 1, 9, 10, 11, 4096}) {
    const std::string bytes(length, 'x');
    const FileBytes read = readFile(folder.write("file", bytes), 10);
    EXPECT_EQ(read.state, length <= 10 ? engine::FileState::Whole : engine::FileState::Damaged);
    EXPECT_EQ(read.bytes, length <= 10 ? bytes : "") << length;
  }
  EXPECT_EQ(readFile(folder.path() / "none", 10).state, engine::FileState::Missing);
}

}  // namespace
}  // namespace desktop
