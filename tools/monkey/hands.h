// The monkey's only way to act: the driver's commands, each written in the diary before it is
// carried out. The watchdog sees what follows from it.
#pragma once

#include "monkey/diary.h"
#include "monkey/saves.h"
#include "monkey/watchdog.h"

namespace monkey {

class Hands {
 public:
  Hands(rig::Rig& rig, Diary& diary);

  // Begins with that save, in which keys that it does not name are as after a first launch.
  void start(const Save& save);
  void restart();
  void tap(rig::Vec2 point);
  void drag(rig::Vec2 from, rig::Vec2 to);
  void wait(int frames);
  // Any other command.
  void run(const std::string& line);

  double secondsPlayed() const { return static_cast<double>(frames_) * engine::Director::kTick; }

 private:
  void say(const std::string& line);
  void countNewViews();

  rig::Rig& rig_;
  Diary& diary_;
  Watchdog watchdog_;
  std::vector<std::string> views_;
  long frames_ = 0;
};

}  // namespace monkey
