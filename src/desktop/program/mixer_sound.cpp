// The sound port on SDL_mixer: effects decoded once and kept, music decoded as it plays.
#include "desktop/program/mixer_sound.h"

#include "desktop/paint/out_of_memory.h"
#include "desktop/system/file_bytes.h"
#include "engine/fault.h"

namespace desktop {
namespace {

using engine::FileState;

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr int kAnyChannel = -1;
constexpr int kEndlessly = -1;

int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// Many times the longest piece of music.
constexpr std::size_t kLargestFile = 64 << 20;

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

// Where it finds no device ALSA prints a screenful of its own, which says no more than our one
// line.
void hushAlsa() {
  static void* const alsa = SDL_LoadObject("libasound.so.2");
  if (void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<int (*)(decltype(ignoreComplaint))>(setHandler)(ignoreComplaint);
  }
}

// What cannot be decoded is damaged as well.
std::string reportOf(FileState file, const char* kind, std::string_view name) {
  return std::string(file == FileState::Missing ? "missing " : "damaged ") + kind + ' ' +
         std::string(name);
}

// The bytes as the mixer reads them. Throws a Shortage where memory runs short for it.
SDL_RWops* streamOf(const std::string& bytes, std::string_view name) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), std::ssize(bytes));
  if (!stream) throw memoryShortage(name);
  SDL_ClearError();
  return stream;
}

}  // namespace

FileBytes readSound(const std::filesystem::path& file) { return readFile(file, kLargestFile); }

MixerSound::MixerSound(std::filesystem::path resources, engine::Host& host)
    : resources_(std::move(resources)), host_(host) {
  hushAlsa();
  isOpen_ = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
  if (isOpen_) {
    Mix_AllocateChannels(kChannels);
  } else {
    host_.log("sound", "no sound device, so the game runs silently");
  }
}

MixerSound::~MixerSound() {
  music_.reset();
  effects_.clear();
  if (isOpen_) Mix_CloseAudio();
  Mix_Quit();
}

void MixerSound::playEffect(std::string_view name) {
  if (!isOpen_) return;
  const auto [entry, isNew] = effects_.try_emplace(std::string(name));
  auto& effect = entry->second;
  if (isNew) {
    FileBytes read;
    try {
      read = readSound(resources_ / name);
      if (read.state == FileState::Whole) {
        effect.reset(Mix_LoadWAV_RW(streamOf(read.bytes, name), 1));
        if (!effect && ranOutOfMemory()) throw memoryShortage(name);
      }
    } catch (const engine::Shortage& shortage) {
      // Read and decoded again when it is next played.
      effects_.erase(entry);
      host_.reportShortage(name, shortage.reason());
      return;
    }
    if (!effect) host_.reportResource(name, reportOf(read.state, "sound", name));
  }
  if (effect) Mix_PlayChannel(kAnyChannel, effect.get(), 0);
}

void MixerSound::pauseEffects() {
  if (!isOpen_) return;
  // What an earlier pause has held belongs to a level that was left, and must not sound again.
  for (int channel = 0; channel < kChannels; ++channel) {
    if (Mix_Paused(channel)) Mix_HaltChannel(channel);
  }
  Mix_Pause(kAnyChannel);
}

void MixerSound::resumeEffects() {
  if (isOpen_) Mix_Resume(kAnyChannel);
}

void MixerSound::stopEffects() {
  if (isOpen_) Mix_HaltChannel(kAnyChannel);
}

void MixerSound::loopMusic(std::string_view name) {
  if (!isOpen_) return;
  // Music is decoded as it plays, from bytes that must last as long.
  music_.reset();
  FileBytes read;
  try {
    read = readSound(resources_ / name);
    musicBytes_ = std::move(read.bytes);
    if (read.state == FileState::Whole) {
      music_.reset(Mix_LoadMUS_RW(streamOf(musicBytes_, name), 1));
      if (!music_ && ranOutOfMemory()) throw memoryShortage(name);
    }
  } catch (const engine::Shortage& shortage) {
    // Silent until the music is next looped, which reads it again.
    host_.reportShortage(name, shortage.reason());
    return;
  }
  if (music_) {
    Mix_PlayMusic(music_.get(), kEndlessly);
  } else {
    host_.reportResource(name, reportOf(read.state, "music", name));
  }
}

void MixerSound::setEffectsVolume(float volume) {
  if (isOpen_) Mix_Volume(kAnyChannel, mixerVolume(volume));
}

void MixerSound::setMusicVolume(float volume) {
  if (isOpen_) Mix_VolumeMusic(mixerVolume(volume));
}

}  // namespace desktop
