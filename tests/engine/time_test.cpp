/*
 * Steps the engine's clock through the rig and checks what has happened by given moments.
 * Callbacks append to the shared notes, so one string shows both what ran and in which order. The
 * three suite names are aliases of one fixture.
 */
#include "stage.h"

namespace engine {
namespace {

using Actions = Stage;
using Timers = Stage;
using Scenes = Stage;

TEST_F(Actions, EndExactlyOnTargetAndLongChainsDoNotDrift) {
  auto& bar = addProgress(scene, kSquare, Sweep::FromLeft, {});
  bar.run(progressFromTo(0.37, 100, 50));
  // 400 delays of 0.025 s make 10 s, so the note may come neither a frame early nor a frame late.
  scene.run(sequence({repeat(delay(0.025), 400), call(note("done"))}));
  rig.wait(10 - kFrame);
  EXPECT_EQ(bar.percent(), 50.f);
  EXPECT_EQ(notes, "");
  rig.wait(kFrame);
  EXPECT_EQ(notes, "done");
}

TEST_F(Actions, OfZeroLengthEndInTheNextFrameEvenWhenStartedDuringOne) {
  Node& later = addLayer(scene);
  later.after(5, [] {});
  // This callback runs inside the first frame, so the scale is started midway through it and takes
  // effect in the second.
  addLayer(later).after(0, [&] { later.run(scaleTo(0, 2)); });
  rig.wait(kFrame);
  EXPECT_EQ(later.scale().x, 1);
  rig.wait(kFrame);
  EXPECT_EQ(later.scale().x, 2);
}

TEST_F(Actions, AMoveAndAHopAddUp) {
  Node& node = addSprite(scene, kSquare, {0, 100});
  node.run(moveTo(1, {200, 100}));
  node.run(jumpBy(1, {}, 40));
  // Halfway, the move has covered 100 of its 200 and the hop is at its full height: 100 + 40 =
  // 140.
  rig.wait(0.5);
  EXPECT_NEAR(node.position().x, 100, 0.01);
  EXPECT_NEAR(node.position().y, 140, 0.01);
  rig.wait(0.5);
  EXPECT_NEAR((node.position() - Vec2{200, 100}).length(), 0, 0.01);
}

TEST_F(Actions, RemovingANodeInItsOwnCallbackCancelsAllItAndItsChildrenHad) {
  Node& node = addLayer(scene);
  // The removal comes at 1 s, when the rest of the sequence, the action and the timer are also
  // due; none of them may still run.
  node.run(sequence({delay(1), removeSelf(), call(note("step"))}));
  node.after(1, note("action"));
  node.scheduleEvery("tick", 1, note("timer"));
  addLayer(node).after(2, note("child"));
  rig.wait(3);
  EXPECT_EQ(notes, "");
  EXPECT_TRUE(scene.children().empty());
}

TEST_F(Timers, AskingAgainRestartsOrKeepsThePendingOne) {
  scene.scheduleOnce("restarted", 1, note("r"));
  scene.scheduleEvery("kept", 1, note("k"));
  rig.wait(0.5);
  scene.scheduleOnce("restarted", 1, note("r"));
  scene.scheduleEvery("kept", 1, note("k"), IfPending::Keep);
  rig.wait(2.5);
  // The kept timer fires at 1, 2 and 3 s. The other was started again at 0.5 s and so fires at 1.5
  // s.
  EXPECT_EQ(notes, "krkk");
}

TEST_F(Timers, APauseHoldsOneNodeAndNotItsChildren) {
  Node& parent = addLayer(scene);
  parent.scheduleOnce("timer", 1, note("t"));
  parent.after(1, note("a"));
  addLayer(parent).after(1, note("c"));
  rig.wait(0.5);
  parent.setPaused(true);
  rig.wait(5);
  EXPECT_EQ(notes, "c");
  parent.setPaused(false);
  rig.wait(0.5);
  EXPECT_EQ(notes, "cta");
}

TEST_F(Timers, AStallIsNotCaughtUpAndTheBackgroundStopsFrames) {
  const auto before = director().frame();
  director().advance(30);
  EXPECT_EQ(director().frame() - before, 5);
  rig.application().enterBackground();
  rig.wait(1);
  rig.application().enterForeground();
  rig.wait(1);
  // 5 frames for the stall of 30 s, none in the background and 60 for the second after it.
  EXPECT_EQ(director().frame() - before, 65);
}

TEST_F(Scenes, AFadeShowsTheOldSceneFirstAndTakesNoTaps) {
  addLabel(scene, "old", {}, kScreenCentre);
  auto next = std::make_unique<Node>();
  addButton(*next, kSquare, kScreenCentre, note("tap"));
  director().replaceScene(std::move(next), 0.5);
  rig.wait(0.2);
  EXPECT_TRUE(rig.showsText("old"));
  rig.wait(0.2);
  EXPECT_FALSE(rig.showsText("old"));
  // At about 0.4 s the new scene shows but the fade of 0.5 s is not over, so this tap is lost and
  // only the next is noted.
  rig.tap(kSquare);
  rig.wait(0.1);
  rig.tap(kSquare);
  EXPECT_EQ(notes, "tap");
}

TEST_F(Scenes, ABurstRemovesItselfAndAStoppedEndlessEffectStays) {
  addParticles(scene, "ShineParticle.plist", kScreenCentre);
  auto& steam = addParticles(scene, "VLFRSteamIdle.plist", kScreenCentre);
  rig.wait(0.5);
  EXPECT_FALSE(director().drawings().empty());
  steam.stop();
  rig.wait(10);
  EXPECT_TRUE(director().drawings().empty());
  ASSERT_EQ(scene.children().size(), 1u);
  EXPECT_EQ(scene.children().front().get(), &steam);
}

}  // namespace
}  // namespace engine
