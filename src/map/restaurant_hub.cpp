/*
 * Runs the restaurant's frame and its three tabs, with the differences between restaurants held in
 * a table row picked by state.SelectedLevelScreen. ButtonAction swaps one tab's node for another
 * through showTab, which records the choice in state.SelectedScreen. While the level list is
 * shown, a per-frame timer copies its background flags onto the frame; the upgrade tabs need that
 * timer stopped.
 */
#include "map/restaurant_hub.h"

#include "app/motions.h"
#include "app/restaurants.h"
#include "app/shared_state.h"
#include "levels/level_screen_popup.h"
#include "upgrades/upgrade_tab.h"

namespace game {

// The defaults describe a plain hub, so a table row names only what differs. It stands outside the
// unnamed namespace because the header declares it as game::HubDesign.
struct HubDesign {
  std::string_view className;
  // Closing uses this sound in every hub; the tabs use it only if the next flag is set.
  std::string_view tapSound = "tap button.mp3";
  bool tabsPlayTapSound = false;
  // The frame grows, the buttons pop in, and a pressed tab button wobbles.
  bool isLively = false;
  // Its level list runs the booster tutorials, from which the player must not stray.
  bool hostsTutorials = false;
  Vec2 firstTabAt{133, 495};
  Color titleColor{255, 251, 196};
  std::optional<Vec2> titleShadow;
};

namespace {

constexpr std::array<HubDesign, kPlayableRestaurants> kHubs{{
    {.className = "MainLevelScreen_Popup",
     .tapSound = "Upgrade_Tap_Sound.wav",
     .tabsPlayTapSound = true,
     .isLively = true,
     .firstTabAt = {125, 485},
     .titleColor = kWhite,
     .titleShadow = Vec2{2, -2}},
    {.className = "MainLevelScreen_Popup_2",
     .tapSound = "Upgrade_Tap_Sound.wav",
     .tabsPlayTapSound = true,
     .hostsTutorials = true},
    {.className = "MainLevelScreen_Popup_3"},
    {.className = "MainLevelScreen_Popup_4"},
    {.className = "MainLevelScreen_Popup_5"},
}};

// Starts at 1 because the values index buttons_, where 0 is the close button, and also number the
// picture files.
enum Tab { kLevels = 1, kIngredients, kEquipment };

constexpr float kZoom = 1.2f;
constexpr float kSwollenZoom = 1.4f;
constexpr Vec2 kFrameAt{521, 382};
constexpr Vec2 kTitleAt{399, 553};  // On the frame.
constexpr Color kTitleOutline{223, 104, 39};
constexpr Vec2 kCloseAt{895, 589};
constexpr Vec2 kTabStep{0, -135};
// One delay for each entry of buttons_, the close button first; another button would need another
// delay.
constexpr double kButtonsPopInAfter[] = {0.45, 0.4, 0.45, 0.5};
constexpr double kBeat = 0.1;
constexpr double kCloseSoundDelay = 0.3;
constexpr int kTabOrder = 10000;
constexpr int kFirstTutorialLevel = 16;
constexpr std::string_view kBackgroundTimer = "TextureChanage";

// Valid for 1 to 5 only: at() throws for 0 or for the sixth restaurant, so the choice must be made
// before a hub is built.
const HubDesign& chosenHub() { return kHubs.at(state.SelectedLevelScreen - 1); }

Action zoomTo(float zoom) { return scaleTo(kBeat, zoom * state.Scale_XY, zoom); }

std::string plainButtonPicture(int tab) { return format("MLS_Btn_%d.png", tab); }

std::unique_ptr<Node> makeTab(int tab) {
  if (tab == kLevels) return std::make_unique<LevelScreen_Popup_1>();
  return makeUpgradeTab(state.SelectedLevelScreen,
                        tab == kIngredients ? UpgradeKind::Ingredients : UpgradeKind::Equipment);
}

}  // namespace

// The members are initialized in the order of their declaration, and areTabsLocked_ reads design_,
// so design_ must stay declared before it.
RestaurantHub::RestaurantHub()
    : Popup(chosenHub().className, {.zoom = kZoom, .dimZoomsToo = !chosenHub().isLively}),
      design_(chosenHub()),
      areTabsLocked_(design_.hostsTutorials && openedLevel() == kFirstTutorialLevel &&
                     state.SelectedSubLevel == 1) {
  // showTab draws on the frame and on a tab button, so both must exist before it runs.
  addFrame();
  addButtons();
  showTab(kLevels);
  followLevelList();
}

void RestaurantHub::addFrame() {
  background_ = &addSprite(content(), "MLS_Level_Popup.png", kFrameAt);
  addLabel(*background_, restaurant(state.SelectedLevelScreen).name,
           {.size = 40,
            .color = design_.titleColor,
            .outline = kTitleOutline,
            .outlineWidth = 1,
            .shadow = design_.titleShadow},
           kTitleAt);
  if (!design_.isLively) return;
  // Grows from nothing to 1.4 and settles at 1.2, one beat each.
  content().setScale(0);
  content().run(sequence({zoomTo(kSwollenZoom), zoomTo(kZoom)}));
}

void RestaurantHub::addButtons() {
  buttons_ = {&addButton(content(), "Setting_Close.png", kCloseAt, [this] { CloseMethod(); })};
  for (const int tab : {kLevels, kIngredients, kEquipment}) {
    // The tabs run downwards: with the default first place, the third is at 495 - 2 * 135 = 225.
    const Vec2 at = design_.firstTabAt + kTabStep * static_cast<float>(tab - kLevels);
    buttons_.push_back(
        &addButton(content(), plainButtonPicture(tab), at, [this, tab] { ButtonAction(tab); }));
  }
  if (!design_.isLively) return;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->setScale(0);
    buttons_[i]->run(sequence({delay(kButtonsPopInAfter[i]), wobble(kBeat)}));
  }
}

// Read afresh at each tap, unlike areTabsLocked_, so the hold ends as soon as the indication does.
bool RestaurantHub::isHeldByTutorial() const {
  return design_.hostsTutorials && state.indicationShown;
}

void RestaurantHub::ButtonAction(int tab) {
  if (isHeldByTutorial()) return;
  if (tab == kLevels) {
    followLevelList();
  } else {
    // Left running, the timer would put a level list background back over the upgrade frame on the
    // next frame.
    unschedule(kBackgroundTimer);
  }
  if (design_.tabsPlayTapSound) playSound(design_.tapSound);
  if (design_.isLively) tabButton(tab).run(sequence({delay(kBeat), wobble(kBeat)}));
  // Comes after the sound and the wobble, so a tap that changes nothing is still answered.
  if (areTabsLocked_ || tab == state.SelectedScreen) return;

  // Must precede showTab, which overwrites SelectedScreen and with it the only record of which
  // button to restore.
  tabButton(state.SelectedScreen).setPicture(plainButtonPicture(state.SelectedScreen));
  shownTab_->removeFromParent();
  showTab(tab);
}

void RestaurantHub::showTab(int tab) {
  state.SelectedScreen = tab;
  background_->setPicture(tab == kLevels ? "MLS_Level_Popup.png" : "US_1_Popup.png");
  shownTab_ = &content().add(makeTab(tab), kTabOrder);
  tabButton(tab).setPicture(format("MLS_Btn_Seleected_%d.png", tab));
}

void RestaurantHub::followLevelList() {
  scheduleEveryFrame(kBackgroundTimer, [this] { TextureChanage(); });
}

void RestaurantHub::TextureChanage() {
  // If both flags are set, the first one wins.
  background_->setPicture(state.istextureChnage    ? "MLS_Level_Popup_2.png"
                          : state.istextureChnage2 ? "MLS_Level_Popup_3.png"
                                                   : "MLS_Level_Popup.png");
}

void RestaurantHub::CloseMethod() {
  if (isHeldByTutorial()) return;
  // When beginClose refuses, the animations below are skipped, so they do not start twice.
  if (!beginClose({.inputLock = 0, .sound = design_.tapSound}, [this] { removeFromParent(); })) {
    return;
  }
  for (Button* button : buttons_) {
    // The buttons are gone after four beats, 0.4 s, just as the frame reaches its largest size;
    // the frame itself then shrinks away by 0.5 s.
    button->run(sequence(
        {delay(kBeat), scaleTo(kBeat, 1.1f, 1), scaleTo(kBeat, 1, 1.1f), scaleTo(kBeat, 0)}));
  }
  content().run(sequence({delay(kCloseSoundDelay), call([] { playSound("PopupCloseSound.wav"); }),
                          zoomTo(kSwollenZoom), zoomTo(0)}));
}

}  // namespace game
