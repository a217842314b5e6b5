// The game in a window: it stands in for the host activity, plugs the desktop's ports into the
// director, and turns the window's events into the finger and the back key.
#pragma once

#include "desktop/program/mixer_sound.h"
#include "desktop/program/sdl_screen.h"
#include "desktop/program/stand_ins.h"
#include "desktop/program/video_card.h"
#include "desktop/program/window.h"
#include "desktop/program/xml_files.h"
#include "desktop/save/save_writer.h"
#include "engine/director.h"

namespace desktop {

class DesktopGame {
 public:
  // Opens the window as it was last closed and launches the game, or throws a Fault. The config
  // folder keeps the window's place.
  DesktopGame(const std::filesystem::path& resources, const std::filesystem::path& saveFolder,
              const std::filesystem::path& configFolder);
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;
  ~DesktopGame();

  // Until the window is closed.
  void run();
  // Takes in the window's events, runs the game for that much real time and shows the result.
  void runFrame(double seconds);
  Painter& painter() { return painter_; }

 private:
  class SystemClock : public engine::Clock {
    std::time_t now() const override { return std::time(nullptr); }
  };

  // Logs each resource that is missing or damaged, or that could not be read for want of open
  // files or memory, and tells the player of the first of each.
  class TellingHost : public LoggingHost {
   public:
    using LoggingHost::LoggingHost;
    void reportResource(std::string_view file, std::string_view problem) override;
    void reportShortage(std::string_view file, std::string_view reason) override;
    // A file is found wanting as a node is built or a frame painted, so it is told after.
    void tellPlayer();

   private:
    std::vector<std::string> untold_;
    bool hasToldOfDamage_ = false;
    bool hasToldOfShortage_ = false;
  };

  void handle(const SDL_Event& event);
  void handle(const SDL_WindowEvent& event);
  // The system's error number where the place could not be kept, else 0.
  int keepPlace() const;

  Display display_;
  engine::Application& application_;
  // Before the window, so that a copy that cannot have the save stops without showing one. After
  // the window is gone, the game ends once its writer has finished.
  SaveWriter store_;
  std::filesystem::path placeFile_;
  bool isPlaceUnread_ = false;
  // That the window's place cannot be kept, as told at the start.
  std::string unkeptPlace_;
  bool isUnkeptPlaceShown_ = false;
  Window window_;
  WindowPlace openedIn_;
  TellingHost host_;
  LoggingPush push_{host_};
  SdlScreen screen_;
  Painter painter_;
  MixerSound sound_;
  XmlFiles files_;
  SystemClock clock_;
  engine::Random random_;
  VideoCard ads_;
  engine::Director director_;
  bool isOpen_ = true;
  bool isTouching_ = false;
};

}  // namespace desktop
