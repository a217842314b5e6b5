/*
 * Launches the game and checks what that leaves in the saved keys, the shared state and the sound,
 * and then how the splash leads on and deals the daily tasks. Start-up work is done by launch, so
 * tests that change a key or the clock launch the same rig again to see the effect. One test needs
 * no rig and checks which restaurant a level belongs to.
 */
#include <gmock/gmock.h>

#include "app/daily_tasks.h"
#include "app/restaurants.h"
#include "rig/rig.h"
#include "scratch_folder.h"

namespace game {
namespace {

constexpr int kDay = 24 * 60 * 60;

TEST(StartUp, AFirstLaunchWritesTheDefaultsAndASecondNothing) {
  const ScratchFolder folder;
  // This rig is a temporary and is gone at the end of the statement, so the save is read after the
  // first game has ended.
  rig::Rig({.saveFolder = folder.path()}).launch();
  const std::string saved = folder.read("save.sqlite");
  rig::Rig rig({.saveFolder = folder.path()});
  rig.launch();
  EXPECT_EQ(folder.read("save.sqlite"), saved);
  EXPECT_EQ(state.TotalCoin.value(), 200);
  EXPECT_EQ(state.TotalRuby.value(), 0);
  EXPECT_EQ(state.TotalCandyBooster.value(), 5);
  EXPECT_EQ(state.SelectedLevel, 1);
  EXPECT_EQ(rig.get("FirstTimeLaunchWG6"), 1);
  EXPECT_EQ(rig.sound().music, "Quillorn_BG.mp3");
}

TEST(StartUp, AGateAlreadyPassedKeepsItsValues) {
  rig::Rig rig;
  rig.set("FirstTimeLaunchWG", true);
  rig.set("TotalCoin", 31);
  rig.launch();
  EXPECT_EQ(rig.get("TotalCoin"), 31);
  // This key was not set above and still gets its default, so one passed gate does not hold back
  // all the others.
  EXPECT_EQ(rig.get("PA4_Mango_FryTime"), 6);
}

TEST(StartUp, ASwitchThatIsOffTurnsItsVolumeDown) {
  rig::Rig rig;
  rig.launch();
  rig.set("SoudONOFF", 0);
  rig.set("MusicONOFF", 5);
  rig.launch();
  // Off leaves a tiny volume and not 0.
  EXPECT_EQ(rig.sound().effectsVolume, 1e-7f);
  EXPECT_EQ(rig.sound().musicVolume, 0.2f);
}

TEST(StartUp, FramesOfRatioTwoAndMoreNarrowThePanelsFurther) {
  // The ratios are about 1.78, exactly 2 and about 2.22, so 2 itself already takes the narrower
  // value.
  for (const auto& [width, narrowing] :
       {std::pair(1920.f, 0.8f), {2160.f, 0.67f}, {2400.f, 0.67f}}) {
    rig::Rig({.frame = {width, 1080}}).launch();
    EXPECT_EQ(state.Scale_XY, narrowing) << width;
  }
}

TEST(StartUp, SettingAKeyReloadsTheOpenedLevelOnlyUntilOneIsChosen) {
  rig::Rig rig;
  rig.launch();
  rig.set("KD_Level_Open", 7);
  EXPECT_EQ(state.SelectedLevel, 7);
  rig.level(3, 1);
  // Setting a key loads the state again, as the new ruby count shows, but level 3 has been chosen
  // by now and is no longer replaced by the opened level 7.
  rig.set("TotalRuby", 50);
  EXPECT_EQ(state.SelectedLevel, 3);
  EXPECT_EQ(state.TotalRuby.value(), 50);
}

TEST(Restaurants, OwnTheirLastLevel) {
  // Pairs of the last level of one restaurant and the first of the next. Level 0 counts to the
  // first restaurant, and 121, past the last one, gives 0.
  for (const auto& [level, index] : {std::pair(0, 1),
                                     {10, 1},
                                     {11, 2},
                                     {30, 2},
                                     {31, 3},
                                     {60, 3},
                                     {61, 4},
                                     {90, 4},
                                     {91, 5},
                                     {120, 5},
                                     {121, 0}}) {
    EXPECT_EQ(RestaurantForLevel(level), index) << level;
  }
}

TEST(Splash, CountsUpAndLeadsToTheMapEvenWhenTheGameIsFinished) {
  rig::Rig rig;
  rig.launch();
  rig.set("Second_World_UnLock", true);
  // One per cent takes 0.05 seconds: 5 at 0.25, 99 at 4.95, and the map at 5.
  rig.wait(0.25);
  EXPECT_TRUE(rig.showsText("05%"));
  rig.wait(4.7);
  EXPECT_TRUE(rig.showsText("99%"));
  rig.wait(0.05);
  EXPECT_EQ(rig.layers().front(), "MainLevelScreen");
}

TEST(Splash, RollsTheTasksOverOnANewDayOfTheMonthOnly) {
  rig::Rig rig;
  rig.launch();
  EXPECT_FALSE(taskInSlot(1));
  rig.set("KD_Level_Open", 15);
  rig.set("DCUnLock_10", true);
  rig.set("DTTotalTipsCNT", 9);
  // Expects the clock to start in a month of 31 days, so that the day of the month is the same
  // again and the count of 9 stays.
  rig.clock().skip(31 * kDay);
  rig.launch();
  EXPECT_EQ(rig.get("DTTotalTipsCNT"), 9);

  rig.clock().skip(kDay);
  rig.launch();
  EXPECT_EQ(rig.get("DTTotalTipsCNT"), 0);
  EXPECT_EQ(rig.get("DCUnLock_10"), 0);
  EXPECT_EQ(rig.get("DCCounter"), 2);
  std::set<DailyTask> dealt;
  for (int slot = 1; slot <= kTaskSlots; ++slot) {
    dealt.insert(taskInSlot(slot).value());
    EXPECT_EQ(taskFlag(*taskInSlot(slot)), slot <= 3);
  }
  // The set drops repeats, so this size means eight different tasks.
  EXPECT_EQ(dealt.size(), 8u);
}

}  // namespace
}  // namespace game
