// A picture that acts when a touch begins and ends on it, and swallows that touch. In a scroll view
// it lets the view follow the finger, and gives up the press once the finger drags.
#pragma once

#include "engine/sprite.h"

namespace engine {

class Button : public Sprite {
 public:
  explicit Button(std::string_view picture, Callback onTap = nullptr);

  void setOnTap(Callback onTap) { onTap_ = std::move(onTap); }
  // A disabled button looks the same and lets touches through.
  void setEnabled(bool enabled) { isEnabled_ = enabled; }
  bool isEnabled() const { return isEnabled_; }

 protected:
  Claim touchBegan(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  void touchEnded(Vec2 point) override;
  void touchCancelled() override;
  bool wheelTurned(Vec2 point, float notches) override;

 private:
  bool takesTouchAt(Vec2 point) const;

  Callback onTap_;
  bool isEnabled_ = true;
};

Button& addButton(Node& parent, std::string_view picture, Vec2 at, Callback onTap = nullptr,
                  int order = 0);

}  // namespace engine
