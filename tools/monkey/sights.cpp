/*
 * Turns what the rig shows into names of views and into lists of things to tap. The two filtered
 * lists both start from the plain `thingsInFront`, which cuts away whatever lies behind the last
 * dim, and then drop what does not fit. It all relies on the rig listing pictures from back to
 * front.
 */
#include "monkey/sights.h"

#include <ranges>

#include "engine/button.h"

namespace monkey {
namespace {

using rig::Shown;

constexpr std::string_view kDim = "BlackBG_2.png";
constexpr std::pair<std::string_view, const char*> kLandmarks[] = {
    {"Message_Box.png", "message box"},
    {"KD_upgrade_popupBtn.png", "gem top-up"},
    {"MLS_KeyFinder_Popup.png", "key finder"},
    {"NotEnoughPopup.png", "too few gems"},
    {"NewInstrucion_Popup.png", "booster tutorial"},
    {"SS_Booster_PriceButtonFree.png", "shop lesson"},
    {"PA_Instruction_Popup.png", "kitchen lesson"},
    {"IndicationBG2.png", "booster introduction"},
    {"DT_Gift_2.png", "daily gift"},
};

void collectButtonPictures(const engine::Node& node, std::set<std::string>& pictures) {
  if (const auto* button = dynamic_cast<const engine::Button*>(&node)) {
    pictures.insert(button->picture());
  }
  // A button may sit at any depth, so the whole tree is walked.
  for (const auto& child : node.children()) collectButtonPictures(*child, pictures);
}

}  // namespace

std::vector<std::string> viewsOnScreen(const rig::Rig& rig) {
  std::vector<std::string> views = rig.layers();
  const std::vector<Shown> shown = rig.shown();
  for (const auto& [picture, name] : kLandmarks) {
    if (std::ranges::count(shown, picture, &Shown::picture)) views.emplace_back(name);
  }
  return views;
}

std::vector<Shown> thingsInFront(const rig::Rig& rig) {
  std::vector<Shown> shown = rig.shown();
  // Searching backwards finds the frontmost dim, and `base()` points just past it. With ten things
  // and the dim at index 4, indexes 0 to 4 go. Without a dim `base()` is the beginning and nothing
  // goes.
  const auto dim = std::ranges::find(shown | std::views::reverse, kDim, &Shown::picture);
  shown.erase(shown.begin(), dim.base());
  return shown;
}

std::vector<Shown> buttonsInFront(const rig::Rig& rig) {
  std::set<std::string> pictures;
  collectButtonPictures(*engine::director().scene(), pictures);
  std::vector<Shown> things = thingsInFront(rig);
  // Matching is by picture name, so a thing that merely shares a button's picture stays too.
  std::erase_if(things, [&](const Shown& thing) { return !pictures.contains(thing.picture); });
  return things;
}

std::vector<Shown> thingsInFront(const rig::Rig& rig, std::span<const std::string_view> names) {
  std::vector<Shown> things = thingsInFront(rig);
  std::erase_if(things, [&](const Shown& thing) {
    return std::ranges::none_of(names, [&](auto name) { return thing.picture.starts_with(name); });
  });
  return things;
}

}  // namespace monkey
