// The sound port on SDL_mixer. Without a sound device it does nothing.
#pragma once

#include <SDL_mixer.h>

#include "desktop/paint/sdl.h"
#include "engine/ports.h"

namespace desktop {

struct FileBytes;

// A sound effect's or a piece of music's file, read as the mixer is given it.
FileBytes readSound(const std::filesystem::path& file);

class MixerSound : public engine::Sound {
 public:
  MixerSound(std::filesystem::path resources, engine::Host& host);
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;
  ~MixerSound() override;

  void playEffect(std::string_view name) override;
  void pauseEffects() override;
  void resumeEffects() override;
  void stopEffects() override;
  void loopMusic(std::string_view name) override;
  void setEffectsVolume(float volume) override;
  void setMusicVolume(float volume) override;

 private:
  std::filesystem::path resources_;
  engine::Host& host_;
  bool isOpen_ = false;
  engine::ByName<Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
  std::string musicBytes_;  // Which the music is decoded from as it plays.
  Owned<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace desktop
