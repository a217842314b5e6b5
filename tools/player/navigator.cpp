/*
 * Most journeys here are steps handed to repeatUntilDone. A step reads its glance, makes a move
 * towards the goal and returns false, or returns true once the glance shows that the goal is
 * reached. The steps keep no note of how far they have come, so a popup that cuts in is simply met
 * by the next one. dismissPopup is shared by the journeys that popups can interrupt, while
 * scrollTo does its own looking and gives up after a fixed number of swipes.
 */
#include "player/navigator.h"

#include <algorithm>

#include "app/restaurants.h"
#include "engine/text.h"
#include "player/kitchen_player.h"

namespace player {
namespace {

using engine::format;

constexpr double kLongestWay = 90;
// A screen takes no taps in its first second, and its lists glide into place.
constexpr double kOpeningTime = 1.1;

constexpr std::string_view kClose = "Setting_Close.png";
constexpr std::string_view kSpotlight = "IndicationBG3.png";
constexpr std::string_view kFreeBoosters = "SS_Booster_PriceButtonFree.png";

// The button that leads on from each popup.
const std::map<std::string, std::string_view> kWaysOn{
    {"DailyReware_Popup", "PAD_Claim.png"},
    {"PlayArea_Done_Popup", "PAD_Claim.png"},
    {"RewardScreen", "RS_Rays.png"},
    {"LevelComplete_Popup", "LCS_GreatBtn.png"},
    {"LevelFailed_Popup", kClose},
    {"ExtraCustomer_Popup", kClose},
    {"ExtraTime_Popup", kClose},
    {"SecondChance_Popup", kClose},
    {"ShopScreen_Booster", kClose},
    {"FindKey_Popup", kClose},
};

// Where the hubs' lists are wholly in view.
constexpr engine::Box kListWindow{150, 135, 650, 545};
constexpr Vec2 kListSwipe{0, 130};
constexpr int kMostSwipes = 12;
constexpr Vec2 kMapSwipe{300, 0};
constexpr engine::Box kMapWindow{40, 0, 984, 768};

// The gift box comes after all levels.
constexpr int kGiftTile = game::kLastLevel + 1;

// Relies on the order of the glance: the last icon passed is remembered, and a label after it
// counts as its number if the label's centre lies in the icon's box. atoi gives 0 for a label that
// does not start with a number, and such labels are passed over. A label "7" inside an icon gives
// tiles[7] the icon's box, not the label's.
Navigator::Tiles levelTiles(const Glance& glance) {
  Navigator::Tiles tiles;
  const Shown* button = nullptr;
  for (const Shown& one : glance.shown) {
    if (one.picture == "LS_GiftBox.png") tiles[kGiftTile] = one;
    if (one.picture.starts_with("MLS_") && one.picture.ends_with("_Icon.png")) button = &one;
    if (button && !one.text.empty() && button->box.contains(one.centre())) {
      if (const int level = std::atoi(one.text.c_str())) tiles[level] = *button;
    }
  }
  return tiles;
}

std::string goalUnitIn(const Glance& glance) {
  if (glance.picture("KD_PA_Dish.png")) return "dishes";
  return glance.picture("KD_PA_Hand.png") ? "hearts" : "coins";
}

bool isHub(const std::string& layer) { return layer.starts_with("MainLevelScreen_Popup"); }

}  // namespace

// The cases run from the front of the screen to the back, and each relies on the ones before it
// having failed. With restaurant 2's hub open and 5 wanted, the name is not found and the hub is
// closed, the next steps find no hub and go in from the map, and only then is the tab looked at.
void Navigator::openHub(int restaurant, Tab tab) {
  bool hasMoved = false;
  hands_.repeatUntilDone("open the restaurant", kLongestWay, [&](const Glance& glance) {
    // The values of Tab are the numbers in the picture names, so Equipment, which is 3, looks for
    // "MLS_Btn_Seleected_3.png". Reordering the enum would open the wrong tabs.
    const int tabNumber = static_cast<int>(tab);
    if (dismissPopup(glance)) {
      // There may be another one behind it.
    } else if (std::ranges::none_of(glance.layers, isHub)) {
      enterFromMap(glance, restaurant);
    } else if (!glance.text(game::restaurant(restaurant).name)) {
      press(glance, kClose);
    } else if (!glance.picture(format("MLS_Btn_Seleected_%d.png", tabNumber))) {
      press(glance, format("MLS_Btn_%d.png", tabNumber));
    } else {
      return true;
    }
    hasMoved = true;
    return false;
  });
  // A hub that was already open at the right tab costs no wait.
  if (hasMoved) hands_.wait(kOpeningTime);
}

// Only the front layer counts. True means that a known popup was in the way, even if its button
// was not there yet and press merely idled, so callers must look again before they go on.
bool Navigator::dismissPopup(const Glance& glance) {
  const auto way = kWaysOn.find(glance.frontLayer());
  if (way == kWaysOn.end()) return false;
  // Noted before the press, since the press may take the picture away. Nothing clears the flag
  // again.
  if (glance.picture("PAD_Popup2.png")) hasSeenFinale_ = true;
  // The free boosters' button goes before the way in the table, whichever listed popup is in
  // front.
  press(glance, glance.picture(kFreeBoosters) ? kFreeBoosters : way->second);
  return true;
}

void Navigator::enterFromMap(const Glance& glance, int restaurant) {
  if (glance.frontLayer() != "MainLevelScreen") return hands_.idle();
  const Shown* site = glance.picture(format("MLS_Level_%d.png", restaurant));
  // The site may be drawn with its centre beyond the window, and then the map is dragged further
  // instead.
  if (site && kMapWindow.contains(site->centre())) {
    hands_.tap(site->centre());
    return hands_.wait(kOpeningTime);
  }
  // Restaurant 2 drags from the screen's centre by +300 in x, which brings in the left of the map;
  // restaurant 5 drags by -300.
  const float direction = restaurant <= 3 ? 1 : -1;  // The first three are on the left.
  hands_.drag(engine::kScreenCentre, engine::kScreenCentre + kMapSwipe * direction);
}

// Looks afresh before each swipe and drops the tiles whose centres lie outside the window. The map
// is sorted, so its first key is the lowest number in view: with 8 to 15 showing, 5 swipes by -130
// in y and 20 by +130. With no tile in view it goes the way of the lower numbers.
std::optional<Shown> Navigator::scrollTo(int number, const TileReader& tilesIn) {
  for (int swipes = 0; swipes < kMostSwipes; ++swipes) {
    Tiles tiles = tilesIn(hands_.look());
    std::erase_if(tiles, [](auto& tile) { return !kListWindow.contains(tile.second.centre()); });
    if (tiles.contains(number)) return tiles.at(number);
    const float direction = tiles.empty() || number < tiles.begin()->first ? -1 : 1;
    hands_.drag(kListWindow.centre(), kListWindow.centre() + kListSwipe * direction);
  }
  return std::nullopt;
}

bool Navigator::isHeldByTutorial() const { return hands_.look().picture(kSpotlight); }

std::optional<SubLevel> Navigator::select(int level) {
  std::optional<SubLevel> selected;
  hands_.repeatUntilDone(format("select level %d", level), kLongestWay, [&](const Glance& glance) {
    const auto title = glance.twoNumbers("Level %d-%d");
    // Under the spotlight any title will do, so the level returned may not be the one asked for.
    // "Level 4-2" is read as level 4, number 2.
    if (title && (title->first == level || glance.picture(kSpotlight))) {
      // Without its targets the panel still ends the search, but nothing is selected.
      if (glance.text("Targets")) selected = {title->first, title->second, goalUnitIn(glance)};
      return true;
    }
    if (const auto button = scrollTo(level, levelTiles)) hands_.tap(button->centre());
    return false;
  });
  return selected;
}

void Navigator::startSelected() {
  hands_.repeatUntilDone("start the level", kLongestWay, [this](const Glance& glance) {
    if (isKitchen(glance)) return true;
    if (!dismissPopup(glance)) {
      press(glance, glance.picture(kSpotlight) ? kSpotlight : "MLS_PlayBtn.png");
    }
    return false;
  });
}

void Navigator::openKeyGate(int restaurant) {
  openHub(restaurant, Tab::Levels);
  // The gift's number is one above the last level, so any level in view sends scrollTo forward to
  // it.
  const auto gift = scrollTo(kGiftTile, levelTiles);
  if (!gift || !hands_.look().text("10/10")) return;
  hands_.tap(gift->centre());
  hands_.repeatUntilDone("take the gift", kLongestWay,
                         [this](const Glance& glance) { return !dismissPopup(glance); });
}

void Navigator::retryAfterLoss() {
  hands_.repeatUntilDone("try again", kLongestWay, [this](const Glance& glance) {
    // The failed popup must be caught before dismissPopup, whose table would close it rather than
    // try again.
    if (!glance.hasLayer("LevelFailed_Popup")) return !dismissPopup(glance);
    press(glance, "KD_Challenge_Failed_TryAgain.png");
    return false;
  });
}

// The coins are the first label on the map's panel, which a hub leaves in view.
int Navigator::wallet() const {
  const Glance glance = hands_.look();
  const auto panel = std::ranges::find(glance.shown, "MLS_Panel.png", &Shown::picture);
  const auto coins =
      std::find_if(panel, glance.shown.end(), [](const Shown& one) { return !one.text.empty(); });
  // Covers a missing panel too: the second search then starts at the end and finds nothing.
  if (coins == glance.shown.end()) throw DeadEnd("the wallet is not on screen");
  return std::stoi(coins->text);
}

// A button that has not popped in yet is waited for.
void Navigator::press(const Glance& glance, std::string_view picture) {
  const Shown* button = glance.picture(picture);
  button ? hands_.tap(button->centre()) : hands_.idle();
}

}  // namespace player
