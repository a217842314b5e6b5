/*
 * Sends taps, drags, wheel turns and the back key through the rig or the director's input and
 * checks which nodes hear them. Listeners and buttons write to the shared notes, so the text gives
 * the order in which a touch travelled. Notices and Scrolling extend the plain stage with a click
 * spread over several frames and with a scroll view that holds two buttons.
 */
#include "engine/message_box.h"
#include "stage.h"

namespace engine {
namespace {

class Listener : public Layer {
 public:
  explicit Listener(Callback onEnd) : onEnd_(std::move(onEnd)) { listen(); }

 private:
  // Sharing lets the touch go on to the nodes beneath; a button, by contrast, stops it.
  Claim touchBegan(Vec2) override { return Claim::Share; }
  void touchEnded(Vec2) override { onEnd_(); }

  Callback onEnd_;
};

using Touches = Stage;

TEST_F(Touches, GoToTheTopmostNodeFirstAndStopAtAButton) {
  scene.add(std::make_unique<Listener>(note("below")));
  Button& outer = addButton(scene, kSquare, kScreenCentre, note("outer "));
  // The inner button is centred on the outer one's upper right corner, so it covers the point 30
  // up and right of the centre but not the one 30 down and left. The tap at (5, 5) misses both and
  // reaches the lower listener.
  addButton(outer, kSquare, {128, 128}, note("inner "));
  scene.add(std::make_unique<Listener>(note("above ")));
  rig.tap(kScreenCentre + Vec2{30, 30});
  rig.tap(kScreenCentre - Vec2{30, 30});
  rig.tap(Vec2{5, 5});
  EXPECT_EQ(notes, "above inner above outer above below");
}

TEST_F(Touches, HitWhatIsTransparentButNotWhatIsHiddenShrunkOrSwitchedOff) {
  Layer& layer = addLayer(scene);
  Button& button = addButton(layer, kSquare, kScreenCentre, note("x"));
  const auto isHit = [&] {
    notes.clear();
    rig.tap(kScreenCentre);
    return !notes.empty();
  };
  button.setOpacity(0);
  EXPECT_TRUE(isHit());
  layer.setScale(0);
  EXPECT_FALSE(isHit());
  layer.setScale(1);
  layer.hide();
  EXPECT_FALSE(isHit());
  layer.show();
  director().input().setEnabled(false);
  // Switched off twice and on once below: the switch is not counted, so a single true is enough.
  director().input().setEnabled(false);
  EXPECT_FALSE(isHit());
  director().input().setEnabled(true);
  EXPECT_TRUE(isHit());
}

TEST_F(Touches, AMessageBoxTakesTheTapThatClosesItWhileTheGameRunsOn) {
  addButton(scene, kSquare, kScreenCentre, note("tap"));
  scene.after(1, note("ran "));
  showMessageBox("Text", "Title");
  rig.wait(1);
  // Outside the OK button, so the box stays open, and the tap does not reach the game either.
  rig.tap(Vec2{20, 20});
  EXPECT_TRUE(rig.showsText("Title"));
  rig.tap(kScreenCentre);
  EXPECT_FALSE(rig.showsText("Title"));
  EXPECT_EQ(notes, "ran ");

  showMessageBox("Text", "Title");
  rig.back();
  EXPECT_FALSE(rig.showsText("Title"));
}

// As a player's mouse clicks: the press and the release come in different frames.
class Notices : public Stage {
 protected:
  void click(Vec2 point) {
    director().input().touchBegan(point);
    rig.wait(3 * kFrame);
    director().input().touchEnded(point);
  }
  Vec2 okOfABox() {
    // Opens a box only to learn where its OK lies, then closes it, so that tests can press that
    // point before any notice is up.
    showMessageBox("Text", "Title");
    const Vec2 ok = rig.find("Message_OK.png").value().centre();
    rig.back();
    return ok;
  }

  const Vec2 ok = okOfABox();
};

TEST_F(Notices, LetNoClickThroughThatBeganBeforeThemCameAsTheyOpenedOrFollowedTheirClose) {
  addButton(scene, kSquare, ok, note("tap "));
  director().input().touchBegan(ok);
  rig.wait(kFrame);
  showNotice("Text", "Title");
  rig.wait(kFrame);
  director().input().touchEnded(ok);
  rig.wait(0.5);
  // A whole click, but only about half a second after the opening: too early to close the notice.
  // After a further second the same click does.
  click(ok);
  EXPECT_TRUE(rig.showsText("Title")) << "closed as it opened";
  EXPECT_EQ(notes, "");

  // The second click of a double click, and a slower one.
  for (const double gap : {0.13, 0.6}) {
    // In the first round the notice from above is still open; the second needs a new one.
    if (!rig.showsText("Title")) showNotice("Text", "Title");
    rig.wait(1);
    click(ok);
    EXPECT_FALSE(rig.showsText("Title"));
    // The click itself took 3 frames, so taking them off makes the gap run from press to press.
    rig.wait(gap - 3 * kFrame);
    click(ok);
    EXPECT_EQ(notes, "") << gap;
  }
  rig.wait(0.5);
  click(ok);
  EXPECT_EQ(notes, "tap ");
}

TEST_F(Notices, HoldWhatStandsStillUnderThemUntilAMomentAfterTheirCloseAndNoMore) {
  Layer& play = addLayer(scene);
  play.standStillUnderNotices();
  addLayer(play).after(1, note("held "));
  scene.after(1, note("ran "));
  showNotice("Text", "Title");
  showNotice("Text", "Title");
  rig.wait(1.5);
  click(ok);
  rig.wait(1);
  EXPECT_EQ(notes, "ran ");
  click(ok);
  rig.wait(0.7);
  EXPECT_EQ(notes, "ran ");
  // 0.7 + 1.1 = 1.8 s after the last click the layer's delay of 1 s has run out, so the hold ended
  // within about 0.8 s of that click.
  rig.wait(1.1);
  EXPECT_EQ(notes, "ran held ");
  // The engine's own box lets the game run on.
  play.after(0.5, note("on"));
  showMessageBox("Text", "Title");
  rig.wait(0.5);
  EXPECT_EQ(notes, "ran held on");
}

class Scrolling : public Stage {
 protected:
  Scrolling() {
    view.setContentSize({200, 1000});
    addButton(view.content(), kSquare, {100, 900}, note("top "));
    addButton(view.content(), kSquare, {100, 600}, note("clipped "));
  }
  // At its top the content, 1000 high in a view of 300, lies at y = 300 - 1000 = -700; adding 700
  // makes that 0 and the far end 700.
  float scrolled() { return view.content().position().y + 700; }

  ScrollView& view = scene.addAt<ScrollView>({100, 300}, 0, Size{200, 300},
                                             ScrollView::Axis::Vertical, ScrollView::Ends::Bounce);
};

TEST_F(Scrolling, StartsAtTheTopClipsAndKeepsItsButtonsWithTouchOff) {
  EXPECT_EQ(rig.all(kSquare).size(), 1u);
  view.setTouchEnabled(false);
  rig.drag({200, 320}, {200, 420});
  rig.tap(Vec2{200, 500});
  // Where the second button would be: 600 - 700 + 300 = 200, below the view's lower edge at 300,
  // so it is clipped and must not answer.
  rig.tap(Vec2{200, 200});
  EXPECT_EQ(notes, "top ");
  EXPECT_EQ(scrolled(), 0);
}

TEST_F(Scrolling, ADragCancelsThePressAndCoasts) {
  // Begins on the upper button, which spans y 436 to 564 on the screen; the drag has to take that
  // press away from it.
  rig.drag({200, 480}, {200, 580});
  EXPECT_NEAR(scrolled(), 100, 0.1);
  rig.wait(2);
  EXPECT_GT(scrolled(), 130);
  EXPECT_EQ(notes, "");
}

TEST_F(Scrolling, BouncesBackFromAnEndAndFollowsTheWheel) {
  rig.drag({200, 580}, {200, 400});
  EXPECT_LT(scrolled(), -20);
  rig.wait(2);
  EXPECT_EQ(scrolled(), 0);
  director().input().wheelTurned({200, 500}, -100);
  // The wheel's turn is applied at once and stops at the end, 1000 - 300.
  EXPECT_EQ(scrolled(), 700);
}

}  // namespace
}  // namespace engine
