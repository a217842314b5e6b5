// The real game on the real resources, with no display and no waiting. The tests, the driver and
// the player programs all play through it. One rig exists at a time.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "desktop/program/sdl_screen.h"
#include "desktop/save/save_writer.h"
#include "engine/application.h"
#include "engine/director.h"
#include "rig/controls.h"
#include "rig/fakes.h"

namespace rig {

// The build's resources.
std::filesystem::path resourceFolder();

struct Options {
  std::filesystem::path resources = resourceFolder();
  std::filesystem::path saveFolder;  // Empty: the store lives in memory.
  std::filesystem::path levelsFile;  // Empty: the shipped level data.
  engine::Size frame{1200, 720};
  std::uint32_t seed = 1;
  std::string clock = "2026-03-10T10:15:30";
};

struct PreLevelBoosters {
  bool burnProof = false;
  bool instantCook = false;
  bool doubleMoney = false;
};

class Rig : public Controls {
 public:
  explicit Rig(const Options& options = {});

  // Puts a level of one's own in the level data, for the next launch.
  void defineLevel(int level, int subLevel, game::LevelData data);
  // Whether the level data that the game has read has an entry for the sub-level, sound or not.
  bool hasLevelData(int level, int subLevel) const;
  // Starts the game, as a new process would if it is running already. The splash screen shows.
  // Throws a Shortage, and is not launched, where a file that it needs cannot be read for now.
  void launch();
  bool isLaunched() const { return application_ != nullptr; }
  engine::Application& application() { return *application_; }

  // After the launch the mirrored values are loaded again, as at a start.
  void set(std::string_view key, int value);
  int get(std::string_view key) const { return store_->readInt(key); }
  // Whether all that was written has been made durable; always so for the store in memory.
  bool isSaved() const { return store_->isCommitted(); }
  // Why it was not, as the saved store tells.
  std::string whyNotSaved() const;

  // Short cuts, which launch if need be.
  // The sub-level's kitchen, at time 0 of its set-up.
  void level(int level, int subLevel, PreLevelBoosters boosters = {});
  // The world map, at time 0 of its set-up.
  void worldMap();
  // An empty scene with input on, to add a popup to.
  engine::Node& emptyScene();

  void afterEachFrame(engine::Callback watch) { afterEachFrame_ = std::move(watch); }
  // Throws std::system_error when the picture cannot be written whole.
  void shot(const std::filesystem::path& file) { screen_.savePicture(director_->drawings(), file); }

  // The effects started since the last call.
  std::vector<std::string> takeSounds();
  RecordingSound& sound() { return sound_; }
  ScriptedAds& ads() { return ads_; }
  FrameClock& clock() { return clock_; }
  StrictHost& host() { return host_; }
  engine::Store& store() { return *store_; }

 private:
  void makeDirector();
  void show(engine::Scene scene);
  void tick() override;
  void settle() override;
  void tellOfSaving();

  StrictHost host_;
  desktop::LoggingPush push_{host_};
  std::unique_ptr<engine::Store> store_;
  desktop::SdlScreen screen_;
  RecordingSound sound_;
  LevelFiles files_;
  FrameClock clock_;
  engine::Random random_;
  ScriptedAds ads_;
  std::optional<engine::Director> director_;
  engine::Application* application_ = nullptr;
  engine::Callback afterEachFrame_;
};

}  // namespace rig
