// The ports that the rig puts in place of the real ones. They record, and do as they are told.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/level_data.h"
#include "desktop/program/stand_ins.h"
#include "desktop/program/xml_files.h"
#include "engine/fault.h"

namespace rig {

// A missing resource is a Fault, and the log is kept rather than printed. A resource that could not
// be read for want of open files or memory is no fault: the game goes on without it.
class StrictHost : public desktop::LoggingHost {
 public:
  using LoggingHost::LoggingHost;

  void log(std::string_view tag, std::string_view line) override;
  void reportResource(std::string_view file, std::string_view problem) override;
  void reportShortage(std::string_view file, std::string_view reason) override;

  std::vector<std::string> lines;
  // Every try that fell short.
  std::vector<engine::Shortage> shortages;
};

class RecordingSound : public engine::Sound {
 public:
  RecordingSound(std::filesystem::path resources, engine::Host& host)
      : resources_(std::move(resources)), host_(host) {}

  void playEffect(std::string_view name) override {
    if (isHeard(name)) effects.emplace_back(name);
  }
  void pauseEffects() override { isPaused = true; }
  void resumeEffects() override { isPaused = false; }
  void stopEffects() override {}
  void loopMusic(std::string_view name) override {
    if (isHeard(name)) music = name;
  }
  void setEffectsVolume(float volume) override { effectsVolume = volume; }
  void setMusicVolume(float volume) override { musicVolume = volume; }

  std::vector<std::string> effects;
  std::string music;
  float effectsVolume = 1;
  float musicVolume = 1;
  bool isPaused = false;

 private:
  // A sound that is missing or damaged is reported. One that falls short of open files or memory
  // is not heard, and is read again when it is next played.
  bool isHeard(std::string_view name);

  std::filesystem::path resources_;
  engine::Host& host_;
  std::set<std::string, std::less<>> known_;
};

// A video that is ready starts in the next frame and finishes three seconds later.
class ScriptedAds : public engine::VideoAds {
 public:
  void setListener(Listener& listener) override { listener_ = &listener; }
  void initialise() override {}
  bool isReady(std::string_view placement) const override;
  void show(std::string_view placement) override;

  bool hasRewarded = true;
  bool hasInterstitial = false;
  Finish finish = Finish::Completed;
  std::vector<std::string> shown;

 private:
  Listener* listener_ = nullptr;
};

// Goes by the game's frames.
class FrameClock : public engine::Clock {
 public:
  static constexpr int kFramesASecond = 60;

  // A local time such as "2026-03-10T10:15:30". Throws std::invalid_argument for anything else.
  void set(const std::string& localTime);
  void skip(std::time_t seconds) { frames_ += seconds * kFramesASecond; }
  void tick() { ++frames_; }
  std::time_t now() const override { return frames_ / kFramesASecond; }

 private:
  std::int64_t frames_ = 0;
};

// The real resources, with other level data if that is wanted.
class LevelFiles : public desktop::XmlFiles {
 public:
  using XmlFiles::XmlFiles;

  engine::Property readPropertyList(std::string_view name) override;
  std::string fileName(std::string_view name) const override;

  std::filesystem::path levelsFile;
  // By level and sub-level. Each takes the place of the file's entry.
  std::map<std::pair<int, int>, game::LevelData> levels;
};

}  // namespace rig
