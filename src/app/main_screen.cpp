/*
 * Shows the splash for five seconds and readies the daily tasks meanwhile. The constructor does it
 * all: it builds the pictures, starts the bar and the timer for the next screen, and brings the
 * tasks up to date.
 */
#include "app/main_screen.h"

#include "app/daily_tasks.h"
#include "app/loading_bar.h"
#include "app/obj_class.h"
#include "app/routes.h"
#include "app/sound_switches.h"

namespace game {
namespace {

constexpr double kSplashSeconds = 5;
constexpr double kPanFrame = 0.2;
constexpr float kZoom = 1.05f;
constexpr Vec2 kTitleAt{522, 479};
constexpr Vec2 kPanAt{805, 427};
constexpr Vec2 kBarAt{520, 204};

}  // namespace

MainScreen::MainScreen() : GameLayer("MainScreen") {
  applySoundSwitches();
  addSprite(*this, "Loading_BG.png", kScreenCentre);
  Layer& content = addContentLayer(kZoom);
  addSprite(content, "MS_Title.png", kTitleAt);
  addSprite(content, "MS_Pan_Ani_1.png", kPanAt)
      .run(forever(animate(series("MS_Pan_Ani_%d.png", 1, 3), kPanFrame)));

  addLoadingBar(content, kBarAt, kSplashSeconds);
  // Takes as long as the bar, so the screen changes when the bar is full.
  scheduleOnce("ReplaceLevel", kSplashSeconds, ReplaceLevelScreen);

  // Must run before flagTodaysTasks, which reads the slots that this may deal anew.
  rollDailyTasksOver();
  flagTodaysTasks();
  ObjClass::ShowBannerAds();
}

}  // namespace game
