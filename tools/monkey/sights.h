// What the monkey makes of the screen: what it is looking at, and where there is something to tap.
#pragma once

#include <span>

#include "rig/rig.h"

namespace monkey {

// The names of the layers, and of the popups and lessons that are no layer, known by a picture.
std::vector<std::string> viewsOnScreen(const rig::Rig& rig);

// The pictures and labels that no popup's dim covers.
std::vector<rig::Shown> thingsInFront(const rig::Rig& rig);
std::vector<rig::Shown> buttonsInFront(const rig::Rig& rig);
// Those whose picture begins with one of the names.
std::vector<rig::Shown> thingsInFront(const rig::Rig& rig, std::span<const std::string_view> names);

}  // namespace monkey
