// Runs the game: it holds the ports, the running scene and the overlay above it, and steps them in
// fixed ticks. The host makes the one director; everything else reaches it through director().
#pragma once

#include "engine/input_dispatcher.h"
#include "engine/ports.h"
#include "engine/resources.h"

namespace engine {

class Director {
 public:
  static constexpr double kTick = 1.0 / 60;

  explicit Director(const Ports& ports);
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;
  ~Director();

  const Ports& ports() const { return ports_; }
  Resources& resources() { return resources_; }
  InputDispatcher& input() { return input_; }
  // For looks alone, so that they never change the course of a seeded game.
  Random& decorRandom() { return decorRandom_; }

  // Takes effect between frames. With a fade the new scene runs from the start, while the old one
  // stands still and darkens for the first half.
  void replaceScene(Scene scene, double fadeSeconds = 0);
  // Null before the first scene.
  Node* scene() const { return scene_.get(); }
  bool isChangingScene() const { return nextScene_ || fadeLeft_ > 0; }
  // For what outlasts scenes and lies over them: message boxes and videos.
  Node& overlay() { return overlay_; }
  // Each open notice holds still what stands still under notices, until it lets go.
  void holdForNotice() { ++noticesOpen_; }
  void letGoForNotice() { --noticesOpen_; }
  bool isNoticeOpen() const { return noticesOpen_ > 0; }

  // Runs one frame of 1/60 s, then settles.
  void tick();
  // What happens between frames: the scene change, the end of removed nodes and the store's commit.
  void settle();
  // Runs the frames that are due after that much real time, but no more than a few: a stall
  // slows the game down rather than losing the player a level.
  void advance(double seconds);
  std::int64_t frame() const { return frame_; }
  void setRunning(bool running) { isRunning_ = running; }
  bool isRunning() const { return isRunning_; }

  // All that shows now, back to front. Valid until the next frame or input.
  Drawings drawings() const;

 private:
  friend class Node;
  void discard(std::unique_ptr<Node> node);
  void readUnreadPicturesAgain();

  Ports ports_;
  Resources resources_;
  InputDispatcher input_{*this};
  Random decorRandom_ = ports_.random;
  Scene scene_;
  Scene nextScene_;
  Scene fadingScene_;
  Node overlay_;
  std::vector<std::unique_ptr<Node>> discarded_;
  std::vector<Node*> busy_;
  double nextFade_ = 0;
  double fadeSeconds_ = 0;
  double fadeLeft_ = 0;
  double due_ = 0;
  std::int64_t frame_ = 0;
  int noticesOpen_ = 0;
  bool isRunning_ = true;
};

Director& director();

inline Store& store() { return director().ports().store; }
inline Sound& sound() { return director().ports().sound; }
inline Clock& wallClock() { return director().ports().clock; }
inline Random& dice() { return director().ports().random; }

}  // namespace engine
