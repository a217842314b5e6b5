/*
 * Launches the game on a one-level file and checks what levelData makes of it. The same text is
 * then spoilt in one way at a time, and each launch must end in a Fault that names the file and
 * the place, before any save is written. The last test runs on a rig left at its defaults.
 */
#include <gmock/gmock.h>

#include <regex>

#include "app/test_class.h"
#include "engine/fault.h"
#include "rig/rig.h"
#include "scratch_folder.h"

namespace game {
namespace {

// Item_2 stands before Item_1, so the expected order {3, 5} shows that the keys' numbers decide
// and not their place in the file. There is no TimeAvailable, which is asked for only once the
// level is renamed to 31.
const std::string kLevel = R"(<plist><dict><key>Vendalix_Data</key><dict><key>Level_25_2</key><dict>
  <key>isKeyAvailble</key><true/> <key>TotalDishAvailable</key><true/>
  <key>SmileyAvailble</key><false/> <key>UseBurn</key><false/> <key>UseDustbin</key><true/>
  <key>DontloseCustomer</key><false/>
  <key>TotalCustomer</key><integer>1</integer> <key>TotalGetCoin</key><integer>7</integer>
  <key>Customer_1</key><dict>
    <key>Item_2</key><integer>5</integer><key>Item_1</key><integer>3</integer></dict>
</dict></dict></dict></plist>)";

TEST(LevelData, IsReadByKeyAndNeedsNoClockUpToLevel30) {
  const ScratchFolder folder;
  rig::Rig rig({.levelsFile = folder.write("levels.plist", kLevel)});
  rig.launch();
  const LevelData level = levelData(25, 2);
  EXPECT_EQ(level.goalMode, GoalMode::Dishes);
  EXPECT_EQ(level.goal, 7);
  // UseDustbin is true in the file and is read as noDustbin: the flag states the ban.
  EXPECT_TRUE(level.hasKey && level.noDustbin && !level.noBurning);
  EXPECT_EQ(level.customers, (std::vector<Order>{{3, 5}}));
  EXPECT_THROW(levelData(25, 3), Fault);
}

TEST(LevelData, ThatIsBrokenEndsTheGameByNameAndLeavesTheSaveAlone) {
  const struct {
    const char* pattern;
    const char* replacement;
    const char* message;
  } cases[] = {
      {"UseBurn", "Other", "Level_25_2.*UseBurn"},
      {"Level_25", "Level_31", "Level_31_2.*TimeAvailable"},
      {">1<", ">0<", "Level_25_2.*TotalCustomer"},
      {">1<", ">30<", "Level_25_2.*TotalCustomer"},
      {">1<", ">2<", "Level_25_2.*Customer_2"},
      {">7<", ">0<", "Level_25_2.*TotalGetCoin"},
      {">7<", ">seven<", "Level_25_2.*TotalGetCoin"},
      {">5<", ">9<", "Level_25_2.*Customer_1.*Item_2"},
      {"Item_2", "Item_3", "Level_25_2.*Customer_1.*Item_2"},
      {"<key>Item.*</integer>", "", "Level_25_2.*Customer_1"},
      {"<key>Item.*</integer>", "$&$&", "Level_25_2.*Customer_1"},
      {"SmileyAvailble</key><false", "SmileyAvailble</key><true", "Level_25_2.*SmileyAvailble"},
      {"</plist>", "", "at byte"},
  };
  for (const auto& [pattern, replacement, message] : cases) {
    const ScratchFolder folder;
    const std::string text = std::regex_replace(kLevel, std::regex(pattern), replacement);
    rig::Rig rig({.saveFolder = folder.path(), .levelsFile = folder.write("levels.plist", text)});
    // The file that was read, not the one that is shipped.
    EXPECT_THAT([&] { rig.launch(); }, testing::ThrowsMessage<Fault>(testing::ContainsRegex(
                                           std::string("levels\\.plist[:,] .*") + message)));
    EXPECT_FALSE(exists(folder.path() / "save.sqlite"));
  }
}

TEST(LevelData, PassesTheReferenceWalk) {
  rig::Rig rig;
  rig.launch();
  EXPECT_NO_THROW(TestClass::createScene());
}

}  // namespace
}  // namespace game
