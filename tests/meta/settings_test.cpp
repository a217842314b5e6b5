/*
 * Checks the settings popup: its two volume switches, its close and dragging it about. The tests
 * set the saved switches before opening it from the map, then compare the save, the live volumes
 * and the sounds heard.
 */
#include "map_popup_test.h"

namespace game {
namespace {

using SettingsTest = MapPopupTest;

TEST_F(SettingsTest, EachSwitchSilentlyFlipsAndSavesItsOwnVolume) {
  set("MusicONOFF", 0);
  set("SoudONOFF", 7);
  openFromMap("MLS_Setting.png");
  // Any value but 0 counts as on, so the saved 7 shows the effects switch as on, and one tap makes
  // it 0.
  const Vec2 effects = find("Setting_Sound_ON.png").value().centre();
  const Vec2 music = find("Setting_Sound_OFF.png").value().centre();
  EXPECT_GT(effects.y, music.y);
  takeSounds();
  tap(effects);
  tap(music);
  EXPECT_EQ(get("SoudONOFF"), 0);
  EXPECT_EQ(get("MusicONOFF"), 1);
  // Off is a tiny volume here, not 0.
  EXPECT_FLOAT_EQ(sound().effectsVolume, 1e-7f);
  EXPECT_FLOAT_EQ(sound().musicVolume, 0.2f);

  tap("Setting_Close.png");
  wait(0.6);
  EXPECT_THAT(takeSounds(), testing::ElementsAre("PopupCloseSound.wav", "Popup_Close.mp3"));
  EXPECT_TRUE(isBackOnMap());
}

TEST_F(SettingsTest, ASwitchTappedWhileThePopupClosesStillSwitches) {
  set("MusicONOFF", 0);
  openFromMap("MLS_Setting.png");
  const Vec2 effects = find("Setting_Sound_ON.png").value().centre();
  tap("Setting_Close.png");
  wait(0.1);
  tap(effects);
  EXPECT_EQ(get("SoudONOFF"), 0);
  EXPECT_FLOAT_EQ(sound().effectsVolume, 1e-7f);
  wait(0.4);
  EXPECT_TRUE(isBackOnMap());
}

TEST_F(SettingsTest, EachCloseTapIsHeardButThePopupClosesOnce) {
  openFromMap("MLS_Setting.png");
  takeSounds();
  tap("Setting_Close.png");
  wait(0.05);
  tap("Setting_Close.png");
  EXPECT_THAT(takeSounds(), testing::ElementsAre("PopupCloseSound.wav", "Popup_Close.mp3",
                                                 "PopupCloseSound.wav", "Popup_Close.mp3"));
  // At 0.27 s after the first tap the button has gone, at 0.45 s the popup is still there and at
  // 0.5 s it has left. A second close would upset these times.
  wait(0.22);
  EXPECT_FALSE(shows("Setting_Close.png")) << "the close began again";
  wait(0.18);
  EXPECT_TRUE(hasLayer("Setting_Popup"));
  wait(0.05);
  EXPECT_TRUE(isBackOnMap());
}

TEST_F(SettingsTest, TheTitleFollowsADragButNotASlippedClick) {
  openFromMap("MLS_Setting.png");
  const Vec2 home = findText("Setting")->centre();
  // A slip of two units across and one up still counts as a click and moves nothing.
  drag({400, 300}, {402, 301});
  EXPECT_EQ(findText("Setting")->centre(), home);
  drag({400, 300}, {600, 200});
  EXPECT_LT((findText("Setting")->centre() - Vec2{600, 200}).length(), 1);
}

}  // namespace
}  // namespace game
