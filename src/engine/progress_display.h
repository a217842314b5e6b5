// A picture of which only a percentage shows: a bar that fills, or a dial that is swept.
#pragma once

#include "engine/sprite.h"

namespace engine {

class ProgressDisplay : public Sprite {
 public:
  ProgressDisplay(std::string_view picture, Sweep sweep) : Sprite(picture), portion_{sweep, 0} {}

  float percent() const { return portion_.percent; }
  void setPercent(float percent) { portion_.percent = std::clamp(percent, 0.f, 100.f); }

 protected:
  void draw(Drawing own, Drawings& out) const override {
    own.portion = portion_;
    Sprite::draw(own, out);
  }

 private:
  Portion portion_;
};

// It starts at 0 %.
inline ProgressDisplay& addProgress(Node& parent, std::string_view picture, Sweep sweep, Vec2 at,
                                    int order = 0) {
  return parent.addAt<ProgressDisplay>(at, order, picture, sweep);
}

}  // namespace engine
