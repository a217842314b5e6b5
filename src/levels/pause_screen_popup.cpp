/*
 * Builds the menu and records each part with its opening and closing time, so that one table
 * drives both motions. Continue and the close button both end in CloseMethod, after which the
 * kitchen resumes and the popup is removed. The way to the map closes without the parts' own
 * motions and goes to ReplaceLevelScreen.
 */
#include "levels/pause_screen_popup.h"

#include "app/motions.h"
#include "app/routes.h"
#include "app/sound_switches.h"

namespace game {
namespace {

constexpr float kZoom = 1.4f;
constexpr Popup::Closing kLeaving{
    .inputLock = 0, .seconds = 0.2, .sound = {}, .shieldsControls = false};
constexpr Popup::Closing kResuming{.shieldsControls = false};
constexpr Vec2 kPanelAt{490, 410};
constexpr Vec2 kTitleOnPanel{205, 389};
constexpr Vec2 kMusicAt{560, 401};
constexpr Vec2 kSoundAt{560, 475};
constexpr Vec2 kContinueAt{575, 300};
constexpr Vec2 kMapAt{403, 300};
constexpr Vec2 kCloseAt{656, 566};

}  // namespace

Pause_Screen_Popup::Pause_Screen_Popup() : Popup("Pause_Screen_Popup", {.zoom = kZoom}) {
  Sprite& panel = addSprite(content(), "Setting_Popup.png", kPanelAt);
  addLabel(panel, "Pause", {.size = 45, .shadow = Vec2{2, -2}}, kTitleOnPanel);
  Button& music = addSoundSwitch(content(), SoundSwitch::Music, kMusicAt);
  Button& effects = addSoundSwitch(content(), SoundSwitch::Effects, kSoundAt);
  Button& resume = addButton(content(), "PauseScreen_Continue.png", kContinueAt);
  resume.setOnTap([this, &resume] { ContinueMethod(resume); });
  Button& map = addButton(content(), "PauseScreen_BacktoMap.png", kMapAt);
  map.setOnTap([this, &map] { BacktoMapMethod(map); });
  Button& close = addButton(content(), "Setting_Close.png", kCloseAt, [this] { CloseMethod(); });

  // The closing times reverse the opening order: the panel comes first at 0.05 and goes last at
  // 0.4, so it lies behind the other parts while they come and go.
  parts_ = {{&panel, 0.05, 0.4},  {&music, 0.15, 0.3}, {&effects, 0.25, 0.2},
            {&resume, 0.3, 0.15}, {&map, 0.35, 0.1},   {&close, 0.4, 0.05}};
  for (const Part& part : parts_) popIn(*part.node, part.opensAfter);
}

void Pause_Screen_Popup::ContinueMethod(Node& button) {
  playSound("Common_Tap.wav");
  pressFeedback(button, [this] { CloseMethod(); });
}

void Pause_Screen_Popup::BacktoMapMethod(Node& button) {
  playSound("Common_Tap.wav");
  pressFeedback(button);
  beginClose(kLeaving, ReplaceLevelScreen);
}

void Pause_Screen_Popup::CloseMethod() {
  // Both the close button and the end of Continue's press lead here. When beginClose returns
  // false, the parts are not sent out.
  if (!beginClose(kResuming, [this] { ReplaceAction(); })) return;
  for (const Part& part : parts_) popOut(*part.node, part.closesAfter);
}

void Pause_Screen_Popup::ReplaceAction() {
  // The kitchen is found through the popup's ancestors, so this must come before the popup leaves
  // the tree.
  ancestor<LevelHost>()->ResumeView();
  removeFromParent();
}

}  // namespace game
