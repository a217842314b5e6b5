// What screens and popups hand to each other. A popup is never told the level, the wallet or a
// result: it reads what the screen before it has left here.
#pragma once

#include "app/saved_game.h"

namespace game {

enum class VideoFlag { Idle = 0, Finished = 1, Started = 3 };

// The booster whose tutorial the shop runs.
enum class ShopTutorial {
  None = 0,
  MagicDish = 1,
  BurnProof = 2,
  InstantCook = 3,
  DoubleMoney = 5
};

struct SharedState {
  // What the player has chosen.
  int SelectedWorld = 1;
  int SelectedLevel = 0;
  int SelectedSubLevel = 0;
  int SelectedLevelScreen = 1;  // The restaurant.
  int SelectedShopScreen = 2;   // The shop's only tab, the boosters.
  int SelectedScreen = 1;       // The hub's tab: levels, ingredients, equipment.

  // From the level list to its hub.
  bool istextureChnage = false;   // The selected level is wholly completed.
  bool istextureChnage2 = false;  // The key finder has nothing left to find.
  bool indicationShown = false;   // A booster tutorial is showing.
  ShopTutorial isShowingIndication = ShopTutorial::None;

  Mirrored TotalCoin{"TotalCoin"};
  Mirrored TotalRuby{"TotalRuby", 1};
  Mirrored TotalCandyBooster{"TotalLoliPopBooster"};
  Mirrored TotalMagicDishBooster{"TotalMagicDishBooster"};
  Mirrored TotalInstaServeBooster{"TotalInstaServeBooster"};
  Mirrored TotalBurnProofBooster{"TotalBurnProofBooster"};
  Mirrored TotalInstantCookBooster{"TotalInstantCookBooster"};
  Mirrored TotalPaisaDoubleBooster{"TotalPaisaDoubleBooster"};
  Mirrored TotalAddCustomerBooster{"TotalAddCustomerBooster"};
  Mirrored TotalAddTimeBooster{"TotalAddTimeBooster"};
  Mirrored TotalAddSecondChanceBooster{"TotalAddSecondChanceBooster"};
  Mirrored SoudONOFF{"SoudONOFF", 1};
  Mirrored MusicONOFF{"MusicONOFF", 1};

  // The boosters and rules of the level being started.
  bool BurnproofUse = false;
  bool InstantCookUse = false;
  bool DoubleMoneyUse = false;
  bool isBurnLevel = false;
  bool isDustbinLevel = false;
  bool DontLoseCustomer = false;
  bool isTimeAvailble = false;
  int TotalTime = 0;

  // From a kitchen to the popups that end its level.
  int CurrentViewCoin = 0;
  int CurrentViewDish = 0;
  int CurrentViewSmiley = 0;
  int TotalTipsCNT = 0;
  int TotalComboCNT = 0;
  int LvlAdsCNT = 0;  // Wins since the last interstitial.

  // To the world map's next entry.
  bool isLevelCompleted = false;
  bool isPlayAreaFullyCompleted = false;
  int WhichPlayAreaFullyCompleted = 0;  // The restaurant just opened.

  // The daily tasks' counters, and whether each task is among today's three.
  Mirrored DTTotalServeCustomer{"DTTotalServeCustomer"};
  Mirrored DTTotalKeyCNT{"DTTotalKeyCNT"};
  Mirrored DTTotalDishCNT{"DTTotalDishCNT"};
  Mirrored DTTotalTipsCNT{"DTTotalTipsCNT"};
  Mirrored DTTotalComboCNT{"DTTotalComboCNT"};
  Mirrored DTTotalBoosterCNT{"DTTotalBoosterCNT"};
  Mirrored DTTotalCupCakeCNT{"DTTotalCupCakeCNT"};
  Mirrored DTTotalCoinCNT{"DTTotalCoinCNT"};
  bool isServeCustomerDT = false;
  bool isKeyCNTDT = false;
  bool isDishCNTDT = false;
  bool isTipsCNTDT = false;
  bool isComboCNTDT = false;
  bool isBoosterCNTDT = false;
  bool isCupcakeCNTDT = false;
  bool isCoinCNTDT = false;

  // From the ad listener to the popup that waits for a video.
  VideoFlag isVideoFlag = VideoFlag::Idle;
  bool isVideoRunning = false;  // Despite its name: the video has finished.

  // The frame's shape. Panels are narrowed by Scale_XY against the stretch of the design space.
  float Scale_XY = 1;
  float ratio = 0;
  bool isIphon5 = false;  // True on every device once the game has started.

  bool isWideScreen() const { return ratio >= 2; }
};

extern SharedState state;

// As before start-up.
void resetSharedState();
// The selected level, the sound switches, the wallet and the booster counts, from the store.
void loadMirroredState();

}  // namespace game
