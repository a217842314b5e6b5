#include "meta/setting_popup.h"

#include "app/motions.h"
#include "app/sound_switches.h"
#include "meta/finger_follower.h"

namespace game {
namespace {

constexpr Vec2 kWindowAt{490, 410};
constexpr Vec2 kTitleInWindow{205, 389};
// The foot widens the window to the right, so that it stands in the screen's middle, and holds
// the game's name. It is drawn in the window's own units.
constexpr Vec2 kFootInWindow{246, 215};
constexpr Vec2 kEffectsAt{560, 475};
constexpr Vec2 kMusicAt{560, 401};
constexpr Vec2 kCloseAt{656, 566};
constexpr TextStyle kTitle{.size = 45, .shadow = Vec2{2, -2}};
constexpr std::string_view kNoTapSound;

}  // namespace

Setting_Popup::Setting_Popup()
    : Popup("Setting_Popup", {.zoom = 1.4f}),
      window_(addSprite(content(), "Setting_Popup.png", kWindowAt)),
      effects_(addSoundSwitch(content(), SoundSwitch::Effects, kEffectsAt, kNoTapSound)),
      music_(addSoundSwitch(content(), SoundSwitch::Music, kMusicAt, kNoTapSound)),
      close_(addButton(content(), "Setting_Close.png", kCloseAt, [this] { CloseMethod(); })) {
  addSprite(window_, "Setting_Popup_Foot.png", kFootInWindow);
  Label& title = addLabel(window_, "Setting", kTitle, kTitleInWindow);
  add(std::make_unique<FingerFollower>(title), FingerFollower::kOrder);
  popIn(window_, 0.05);
  popIn(music_, 0.15);
  popIn(effects_, 0.25);
  popIn(close_, 0.4);
}

void Setting_Popup::CloseMethod() {
  // The switches still switch meanwhile, and a further tap on the close is heard as the first.
  const bool begins =
      beginClose({.inputLock = 0, .shieldsControls = false}, [this] { removeFromParent(); });
  playSound("Popup_Close.mp3");
  if (!begins) return;
  popOut(close_, 0.05);
  popOut(effects_, 0.2);
  popOut(music_, 0.3);
  popOut(window_, 0.4);
}

}  // namespace game
