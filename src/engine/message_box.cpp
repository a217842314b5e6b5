#include "engine/message_box.h"

#include "engine/color_box.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"

namespace engine {
namespace {

constexpr int kShadeOpacity = 130;
constexpr Vec2 kTitleAt{280, 283};
constexpr Vec2 kTextAt{280, 170};
constexpr Vec2 kOkAt{280, 54};
constexpr TextStyle kTitleStyle{.size = 34, .outline = {11, 68, 80}, .outlineWidth = 2};
constexpr TextStyle kTextStyle{.size = 24, .color = {90, 40, 16}, .box = {480, 0}};

class MessageBox : public ColorBox {
 public:
  MessageBox(std::string_view text, std::string_view title)
      : ColorBox(kDesignSize, kBlack), panel_(addSprite(*this, "Message_Box.png", kScreenCentre)) {
    setOpacity(kShadeOpacity);
    // Undoes the stretch of the design space.
    const Size frame = director().ports().screen.frameSize();
    panel_.setScale(kDesignSize.width / kDesignSize.height * frame.height / frame.width, 1);
    addLabel(panel_, title, kTitleStyle, kTitleAt);
    addLabel(panel_, text, kTextStyle, kTextAt);
    addSprite(panel_, "Message_OK.png", kOkAt);
    listen();
  }

 private:
  Claim touchBegan(Vec2) override { return Claim::Swallow; }
  // A tap beside the panel was meant for the game, and must not wipe the message away unread.
  void touchEnded(Vec2 point) override {
    if (panel_.isHit(point)) removeFromParent();
  }
  bool wheelTurned(Vec2, float) override { return true; }
  void backKeyReleased() override { removeFromParent(); }

  Sprite& panel_;
};

}  // namespace

void showMessageBox(std::string_view text, std::string_view title) {
  director().overlay().add(std::make_unique<MessageBox>(text, title));
}

}  // namespace engine
