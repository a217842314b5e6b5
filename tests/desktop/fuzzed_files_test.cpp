// Saves, level data and particle files, spoilt at random, or with something that is no file in
// their place. Each repeat of a test (--gtest_repeat) spoils them in other ways.

#include <gmock/gmock.h>

#include <regex>

#include "app/restaurants.h"
#include "engine/fault.h"
#include "engine/particle_effect.h"
#include "no_file.h"
#include "rig/rig.h"
#include "scratch_folder.h"

namespace desktop {
namespace {

using testing::HasSubstr;

// Shared by all the tests here and never seeded again, so that a repeat goes on from where the
// last one stopped instead of spoiling the same places.
engine::Random chance(1);

// An index from 0 to the last; the items must not be empty.
int somePlaceIn(const auto& items) { return chance.between(0, std::ssize(items) - 1); }

std::string contentsOf(const std::filesystem::path& file) {
  return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

// Now and then something that is no file takes the place of one that has been written. Says
// what is there.
std::string perhapsNoFile(std::optional<StandIn>& standIn, const std::filesystem::path& file,
                          const std::string& text) {
  if (chance.between(1, 8) > 1) return text;
  const NoFile kind = kNoFiles[somePlaceIn(kNoFiles)];
  standIn.emplace(file, kind);
  return nameOf(kind);
}

// Mostly its values, since nearly any other change only stops the XML from parsing.
std::string spoilXml(std::string text) {
  static const std::regex kValue("<(integer|real)>[^<]*</\\w+>|<(true|false)/>");
  static const std::vector<std::string> kNumbers{
      "0",      "-1",         "1",           "2",     "4",   "17",    "40",
      "999999", "2147483647", "-2147483648", "1e308", "nan", "1e-40", ""};
  // Three cases in eight harm the raw text: cut short by at least a character, a stretch of up to
  // 60 taken out, or one bit flipped. The other five change values below.
  switch (chance.between(1, 8)) {
    case 1: return text.substr(0, somePlaceIn(text));
    case 2: return text.erase(somePlaceIn(text), chance.between(1, 60));
    case 3: text[somePlaceIn(text)] ^= 1 << chance.between(0, 7); return text;
  }
  for (int changes = chance.between(1, 3); changes > 0; --changes) {
    // Sought anew for each change, as the matches point into the text that the replacing alters. A
    // changed value still fits the pattern, so the list stays filled if the text held a value at
    // first.
    const std::vector<std::smatch> values(std::sregex_iterator(text.begin(), text.end(), kValue),
                                          {});
    const std::smatch& old = values[somePlaceIn(values)];
    const std::string kind = old[1];
    // A number keeps its tag, so <integer>40</integer> may become <integer>nan</integer>; a match
    // without a tag's name is a boolean, which is turned round.
    text.replace(old.position(), old.length(),
                 kind.empty()
                     ? (old[2] == "true" ? "<false/>" : "<true/>")
                     : '<' + kind + '>' + kNumbers[somePlaceIn(kNumbers)] + "</" + kind + '>');
  }
  return text;
}

// Mostly where SQLite keeps its own affairs: the file's header and the start of each page.
std::string spoilSave(std::string bytes) {
  constexpr int kPage = 4096;
  const int kind = chance.between(1, 4);
  if (kind == 1) return bytes.substr(0, somePlaceIn(bytes));
  // Kind 3 strikes the file's header of 100 bytes or just after it. Kind 4 rounds down to a page's
  // start: place 9000 gives 8192, and then up to 15 more.
  const int place = kind == 2   ? somePlaceIn(bytes)
                    : kind == 3 ? chance.between(0, 110)
                                : somePlaceIn(bytes) / kPage * kPage + chance.between(0, 15);
  // Neither mask can be 0, so the byte always changes.
  bytes[place] ^= chance.between(0, 1) ? 1 << chance.between(0, 7) : chance.between(1, 255);
  return bytes;
}

TEST(FuzzedFiles, ASaveIsReadWholeOrSetAsideForTheLastGoodCopyAndTakesWritesAgain) {
  rig::Rig rig;
  rig.launch();
  const SavedValues lastGood = rig.store().values();
  // Makes the two saves differ, so that the values read below show which of them was taken.
  rig.set("TotalCoin", 888);
  const SavedValues latest = rig.store().values();
  const ScratchFolder originals;
  replaceSaveFile(originals.path() / "save.sqlite", latest);
  replaceSaveFile(originals.path() / "last-good.sqlite", lastGood);

  for (int round = 0; round < 40; ++round) {
    const ScratchFolder folder;
    const std::string bytes = spoilSave(originals.read("save.sqlite"));
    folder.write("save.sqlite", bytes);
    folder.write("last-good.sqlite", originals.read("last-good.sqlite"));
    {
      SavedStore store(folder.path());
      // Asked once the store is open, as opening it is what sets a damaged save aside. Harm to
      // bytes that hold no value may go unnoticed, and then the latest values must be read whole.
      const bool isSetAside = exists(folder.path() / "damaged-1.sqlite");
      ASSERT_EQ(store.values(), isSetAside ? lastGood : latest);
      // What was set aside must be the spoilt file byte for byte.
      ASSERT_TRUE(!isSetAside || folder.read("damaged-1.sqlite") == bytes);
      store.writeInt("TotalRuby", 5);
      store.flush();
      store.commit();
    }
    // The first store is closed by now, so this reads what reached the file.
    ASSERT_EQ(SavedStore(folder.path()).readInt("TotalRuby"), 5);
  }
}

TEST(FuzzedFiles, LevelDataIsRefusedByNameAtTheStartOrCanBePlayed) {
  const std::string shipped = contentsOf(rig::resourceFolder() / game::kLevelDataFile);
  for (int round = 0; round < 40; ++round) {
    const int level = chance.between(1, game::kLastLevel);
    // The closing < keeps Level_1_2 from matching a longer number such as Level_1_20. The piece up
    // to the next key is one level's whole entry, spoilt alone.
    const auto start = shipped.find(engine::format("<key>Level_%d_2<", level));
    const auto end = shipped.find(engine::format("<key>Level_%d_3<", level));
    const std::string text = "<plist><dict><key>Vendalix_Data</key><dict>" +
                             spoilXml(shipped.substr(start, end - start)) +
                             "</dict></dict></plist>";
    const ScratchFolder folder;
    const std::filesystem::path file = folder.write(game::kLevelDataFile, text);
    // Declared before the rig, so that it outlives it.
    std::optional<StandIn> standIn;
    SCOPED_TRACE(perhapsNoFile(standIn, file, text));
    rig::Rig rig({.levelsFile = file});
    try {
      rig.launch();
      game::levelData(level, 2);
    } catch (const engine::Fault& fault) {
      // A refusal is good only if it names the file. Past this block no fault is caught, so data
      // that was accepted must play through without one.
      ASSERT_THAT(fault.what(), HasSubstr(game::kLevelDataFile));
      continue;
    }
    for (const char* key : {"FirstTimePA1", "FirstTimeVPPA", "FirstTimePA3PA"}) rig.set(key, 1000);
    rig.level(level, 2);
    // Nobody is served, and every rescue is taken.
    for (int second = 0; second < 120; ++second) {
      rig.wait(1);
      if (rig.shows("SortGems_Yes.png")) rig.tap("SortGems_Yes.png");
    }
  }
}

TEST(FuzzedFiles, AParticleFileIsReportedByNameOrCanBeDrawn) {
  std::vector<std::string> shipped;
  for (const auto& file : std::filesystem::directory_iterator(rig::resourceFolder())) {
    if (file.path().extension() != ".plist") continue;
    const std::string text = contentsOf(file);
    if (text.find("<key>picture<") != std::string::npos) shipped.push_back(text);
  }
  // A folder is listed in no set order; sorted, the same draws pick the same files.
  std::ranges::sort(shipped);
  const ScratchFolder folder;
  rig::Rig rig({.frame = {160, 120}});
  for (int round = 0; round < 60; ++round) {
    const std::string text = spoilXml(shipped[somePlaceIn(shipped)]);
    const std::string file = folder.write(engine::format("effect-%d.plist", round), text);
    std::optional<StandIn> standIn;
    SCOPED_TRACE(perhapsNoFile(standIn, file, text));
    try {
      addParticles(rig.emptyScene(), file, engine::kScreenCentre);
    } catch (const engine::Fault& fault) {
      // A fault may name the missing picture instead of the particle file.
      ASSERT_THAT(fault.what(), testing::AnyOf(HasSubstr(file), HasSubstr("missing picture")));
    }
    // Runs after a fault as well: the scene must still move on and be drawn when its particles
    // were refused.
    rig.wait(chance.uniform(0, 1));
    rig.shot(folder.path() / "shot.png");
  }
}

}  // namespace
}  // namespace desktop
