// The ports to the outside. The desktop program and the test rig each plug in their own.
#pragma once

#include <ctime>
#include <filesystem>
#include <string_view>

#include "engine/drawing.h"
#include "engine/property_list.h"
#include "engine/random.h"
#include "engine/store.h"

namespace engine {

class Screen {
 public:
  virtual ~Screen() = default;
  virtual Size frameSize() const = 0;
  // The width of one line, in font sizes.
  virtual float textWidth(std::string_view line) = 0;
  virtual void savePicture(const Drawings& drawings, const std::filesystem::path& file) = 0;
};

class Sound {
 public:
  virtual ~Sound() = default;
  virtual void playEffect(std::string_view name) = 0;
  virtual void pauseEffects() = 0;
  virtual void resumeEffects() = 0;
  virtual void stopEffects() = 0;
  virtual void loopMusic(std::string_view name) = 0;
  virtual void setEffectsVolume(float volume) = 0;
  virtual void setMusicVolume(float volume) = 0;
};

enum class FileState { Missing, Damaged, Whole };

class Files {
 public:
  virtual ~Files() = default;
  // Throws a Fault that names the file when it is missing or does not parse. Both this and
  // `pictureFile` throw a Shortage where open files or memory run out as the file is read.
  virtual Property readPropertyList(std::string_view name) = 0;
  // What a fault in the data of a list calls its file: the name, or the file read in its place.
  virtual std::string fileName(std::string_view name) const { return std::string(name); }
  // Whether a picture's file is there and whole. Its pixels are read only when it is drawn.
  virtual FileState pictureFile(std::string_view name) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::time_t now() const = 0;

  std::tm localTime() const {
    const std::time_t time = now();
    std::tm local{};
    localtime_r(&time, &local);
    return local;
  }
  int dayOfMonth() const { return localTime().tm_mday; }
};

class VideoAds {
 public:
  enum class Finish { Completed, Skipped, Failed };

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void videoStarted(std::string_view placement) = 0;
    virtual void videoFinished(std::string_view placement, Finish finish) = 0;
  };

  static constexpr std::string_view kRewarded = "Rewarded_Android";
  static constexpr std::string_view kInterstitial = "Interstitial_Android";

  virtual ~VideoAds() = default;
  virtual void setListener(Listener& listener) = 0;
  virtual void initialise() = 0;
  virtual bool isReady(std::string_view placement) const = 0;
  virtual void show(std::string_view placement) = 0;
};

class Push {
 public:
  virtual ~Push() = default;
  virtual void initialise() = 0;
  virtual void setSubscribed(bool on) = 0;
  virtual void requestIdentifiers() = 0;
  virtual void setInAppAlerts(bool on) = 0;
};

// The program that has loaded the game.
class Host {
 public:
  virtual ~Host() = default;
  virtual void log(std::string_view tag, std::string_view line) = 0;
  // A resource that is missing or unreadable: its file's name, and what is wrong with it. The game
  // goes on without it if this returns.
  virtual void reportResource(std::string_view file, std::string_view problem) = 0;
  // A resource that could not be read for want of open files or memory, such as "too many open
  // files". The game goes on without it, and tries again when it next needs it, so the same file
  // may be reported on every try.
  virtual void reportShortage(std::string_view file, std::string_view reason) = 0;
  virtual void callStatic(std::string_view className, std::string_view method,
                          std::string_view signature, std::string_view argument) = 0;
  virtual void openLink(std::string_view link) = 0;
  virtual std::filesystem::path writableFolder() const = 0;
};

struct Ports {
  Screen& screen;
  Sound& sound;
  Files& files;
  Store& store;
  Clock& clock;
  Random& random;
  VideoAds& ads;
  Push& push;
  Host& host;
};

}  // namespace engine
