/*
 * Prepares the game's global state and opens the splash screen. The constructor resets the shared
 * state; launch then checks the level data, fills the save, loads from it and measures the frame
 * before it builds MainScreen.
 */
#include "app/game_application.h"

#include "app/first_launch.h"
#include "app/level_data.h"
#include "app/main_screen.h"
#include "app/obj_class.h"
#include "app/shared_state.h"
#include "app/sound_switches.h"

namespace game {
namespace {

constexpr float kUsualNarrowing = 0.8f;
constexpr float kWideNarrowing = 0.67f;

void startPlugIns(const Ports& ports) {
  ObjClass::ShowBannerAds();
  ports.ads.initialise();
  ports.push.initialise();
  ports.push.setSubscribed(true);
  ports.push.requestIdentifiers();
  ports.push.setInAppAlerts(true);
}

void fitToFrame(Size frame) {
  state.isIphon5 = true;
  state.ratio = frame.width / frame.height;
  state.Scale_XY = state.isWideScreen() ? kWideNarrowing : kUsualNarrowing;
}

}  // namespace

GameApplication::GameApplication() { resetSharedState(); }

void GameApplication::launch() {
  const Ports& ports = director().ports();
  // Comes first, so that a Fault from broken data ends the launch before any default is saved.
  checkLevelData();
  writeFirstLaunchDefaults();
  loadMirroredState();
  startPlugIns(ports);
  // Must precede createScene, because MainScreen's constructor scales its content by Scale_XY.
  fitToFrame(ports.screen.frameSize());
  applySoundSwitches();
  sound().loopMusic("Quillorn_BG.mp3");
  director().replaceScene(MainScreen::createScene());
}

void GameApplication::enterBackground() { director().setRunning(false); }
void GameApplication::enterForeground() { director().setRunning(true); }

}  // namespace game
