// An empty scene to try nodes on.
#pragma once

#include <gmock/gmock.h>

#include "app/prelude.h"
#include "rig/rig.h"

class Stage : public testing::Test {
 protected:
  static constexpr const char* kSquare = "Window_Icon.png";  // 128 x 128.
  static constexpr double kFrame = engine::Director::kTick;

  engine::Callback note(const std::string& what) {
    return [this, what] { notes += what; };
  }

  rig::Rig rig;
  // Members are initialised in the order they are declared, so rig must stay above the scene that
  // it hands out.
  engine::Node& scene = rig.emptyScene();
  std::string notes;
};
