// The message box and the notice: a panel over a shade, which takes every touch until it closes.
#include "engine/message_box.h"

#include <utility>

#include "engine/color_box.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"

namespace engine {
namespace {

constexpr int kShadeOpacity = 130;
constexpr Size kPanelSize{560, 320};
constexpr Color kPanelColor{255, 240, 208};
constexpr Vec2 kTitleAt{280, 283};
constexpr Vec2 kTextAt{280, 170};
// Between the title and the button, which a text of many lines, as of a long path, is made smaller
// to keep within.
constexpr float kTextRoom = 160;
constexpr Vec2 kOkAt{280, 54};
constexpr TextStyle kTitleStyle{.size = 34, .outline = {11, 68, 80}, .outlineWidth = 2};
constexpr TextStyle kTextStyle{.size = 24, .color = {90, 40, 16}, .box = {480, 0}};

// A notice takes no tap for as long as a popup that opens, and outlasts its close by more than a
// slow second click.
constexpr double kNoticeOpeningLock = 1.0;
constexpr double kNoticeAfterClose = 0.75;

class MessageBox : public ColorBox {
 public:
  MessageBox(std::string_view text, std::string_view title, int notice)
      : ColorBox(kDesignSize, kBlack), panel_(addAt<Node>(kScreenCentre, 0)), notice_(notice) {
    setOpacity(kShadeOpacity);
    // Undoes the stretch of the design space.
    const Size frame = director().ports().screen.frameSize();
    panel_.setScale(kDesignSize.width / kDesignSize.height * frame.height / frame.width, 1);
    panel_.setAnchor({0.5f, 0.5f});
    panel_.setSize(kPanelSize);
    // A damaged game may lack the panel's picture, and then tells so in a message like this one,
    // which must still be read and closed.
    if (addSprite(panel_, kMessageBoxPicture, kPanelSize.centre()).size().width <= 0) {
      panel_.add(std::make_unique<ColorBox>(kPanelSize, kPanelColor), -1);
    }
    addLabel(panel_, title, kTitleStyle, kTitleAt);
    Label& label = addLabel(panel_, text, kTextStyle, kTextAt);
    if (label.size().height > kTextRoom) label.setScale(kTextRoom / label.size().height);
    addSprite(panel_, kMessageOkPicture, kOkAt);
    listen();
    if (!isNotice()) return;
    director().holdForNotice();
    director().input().touchCancelled();
    isLocked_ = true;
    after(kNoticeOpeningLock, [this] { isLocked_ = false; });
  }

  // A notice open, and not yet closed by the player.
  bool isStanding(int notice) const {
    return isNotice() && notice_ == notice && isVisible() && !isRemoved();
  }

 private:
  Claim touchBegan(Vec2) override {
    isPressed_ = !isLocked_;
    return Claim::Swallow;
  }
  // A tap beside the panel was meant for the game, and must not wipe the message away unread.
  void touchEnded(Vec2 point) override {
    if (std::exchange(isPressed_, false) && panel_.isHit(point)) close();
  }
  void touchCancelled() override { isPressed_ = false; }
  bool wheelTurned(Vec2, float) override { return true; }
  void backKeyReleased() override {
    if (!isLocked_) close();
  }

  void close() {
    if (!isNotice()) return removeFromParent();
    isLocked_ = true;
    hide();
    after(kNoticeAfterClose, [this] { removeFromParent(); });
  }
  void onRemoved() override {
    if (isNotice()) director().letGoForNotice();
  }

  bool isNotice() const { return notice_ != 0; }

  Node& panel_;
  int notice_;  // 0 for a message box, under which the game runs on.
  bool isLocked_ = false;
  bool isPressed_ = false;
};

}  // namespace

void showMessageBox(std::string_view text, std::string_view title) {
  director().overlay().add(std::make_unique<MessageBox>(text, title, 0));
}

int showNotice(std::string_view text, std::string_view title) {
  static int lastNotice = 0;
  director().overlay().add(std::make_unique<MessageBox>(text, title, ++lastNotice));
  return lastNotice;
}

bool withdrawNotice(int notice) {
  for (const std::unique_ptr<Node>& child : director().overlay().children()) {
    if (auto* box = dynamic_cast<MessageBox*>(child.get()); box && box->isStanding(notice)) {
      box->removeFromParent();
      return true;
    }
  }
  return false;
}

}  // namespace engine
