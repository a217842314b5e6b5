// Resources spoilt on purpose in a copy of the shipped ones. Each is reported by name, as a missing
// one is, and only once.

#include <gmock/gmock.h>

#include "engine/fault.h"
#include "engine/particle_effect.h"
#include "engine/sprite.h"
#include "rig/rig.h"
#include "scratch_folder.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Spoil = std::string (*)(std::string);

std::string cutInHalf(std::string bytes) { return bytes.substr(0, bytes.size() / 2); }
std::string cutTheEnd(std::string bytes) { return bytes.substr(0, bytes.size() - 4); }
std::string flipAByte(std::string bytes) {
  bytes[bytes.size() * 2 / 5] ^= 0x10;
  return bytes;
}
std::string takeAway(std::string) { return {}; }

std::string contentsOf(const fs::path& file) {
  return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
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
    const std::string bytes = contentsOf(rig::resourceFolder() / name);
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
      rig::Rig rig({.resources = folder.path()});
      engine::Node& scene = rig.emptyScene();
      EXPECT_THAT([&] { ask(scene); }, ThrowsMessage<engine::Fault>(HasSubstr(report)));
      EXPECT_EQ(engine::addSprite(scene, "BlackBG_2.png", {}).size(), engine::Size{});
    }
  }
}

TEST_F(DamagedResources, TheFontStopsTheStart) {
  const std::tuple<Spoil, std::string> cases[] = {
      {cutTheEnd, "damaged font Font.ttf"},
      {flipAByte, "damaged font Font.ttf"},
      {takeAway, "missing font Font.ttf"},
  };
  for (const auto& [how, report] : cases) {
    spoil("Font.ttf", how);
    EXPECT_THAT([&] { rig::Rig({.resources = folder.path()}); },
                ThrowsMessage<engine::Fault>(HasSubstr(report)));
  }
}

TEST_F(DamagedResources, AParticleFileIsReportedOnce) {
  for (const Spoil how : {cutTheEnd, takeAway}) {
    spoil("CoinTail.plist", how);
    rig::Rig rig({.resources = folder.path()});
    engine::Node& scene = rig.emptyScene();
    EXPECT_THAT([&] { engine::addParticles(scene, "CoinTail.plist", {}); },
                ThrowsMessage<engine::Fault>(HasSubstr("CoinTail.plist")));
    EXPECT_NO_THROW(engine::addParticles(scene, "CoinTail.plist", {}));
  }
}

}  // namespace
}  // namespace desktop
