/*
 * Plays one streamed music track and up to 16 overlapping effects through SDL_mixer. Effects enter
 * the effects_ map either by being loaded on first play or from a worker thread, whose results
 * stay outside the map until another method calls keepPreloaded. The map owns its chunks until the
 * destructor frees them, so a playing channel can go on reading from them.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/MixerLibrary.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Maps 0..1 to SDL_mixer's 0..128 with rounding: 0.5 gives 64, and 0.3 (38.4) gives 38.
int mixerVolume(float volume) {
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

constexpr int kEffectChannels = 16;

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open() {
  const MixerLibrary* library = MixerLibrary::get();
  if (!library) return nullptr;  // it said why
  const MixerLibrary& mix = *library;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logWarning(std::string("audio: no audio subsystem: ") + SDL_GetError());
    return nullptr;
  }
  mix.Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (mix.Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    logWarning(std::string("audio: no audio device: ") + Mix_GetError());
    // What succeeded so far is undone in reverse order, since no object exists yet whose
    // destructor would do it.
    mix.Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  mix.Mix_AllocateChannels(kEffectChannels);
  return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(mix));
}

MixerAudioBackend::~MixerAudioBackend() {
  waitForPreloads();  // nothing decodes once the device closes
  // Moves the finished chunks into effects_, so that the loop below frees them too; the channels
  // are halted before that loop because they read from the chunks.
  keepPreloaded();
  mix_.Mix_HaltChannel(-1);
  mix_.Mix_HaltMusic();
  if (music_) mix_.Mix_FreeMusic(music_);
  for (auto& [path, chunk] : effects_) mix_.Mix_FreeChunk(chunk);
  mix_.Mix_CloseAudio();
  mix_.Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::playMusic(const std::string& path, bool loop) {
  stopMusic();
  music_ = mix_.Mix_LoadMUS(path.c_str());
  if (!music_) {
    logWarning("audio: cannot play " + path + ": " + Mix_GetError());
    return;
  }
  // SDL_mixer counts plays here: -1 repeats forever, 1 plays once.
  if (mix_.Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
    logWarning("audio: cannot play " + path + ": " + Mix_GetError());
}

void MixerAudioBackend::stopMusic() {
  mix_.Mix_HaltMusic();
  if (music_) mix_.Mix_FreeMusic(music_);
  music_ = nullptr;
}

void MixerAudioBackend::pauseMusic() {
  mix_.Mix_PauseMusic();
}
void MixerAudioBackend::resumeMusic() {
  mix_.Mix_ResumeMusic();
}

bool MixerAudioBackend::isMusicPlaying() const {
  return music_ && mix_.Mix_PlayingMusic() && !mix_.Mix_PausedMusic();
}

void MixerAudioBackend::setMusicVolume(float volume) {
  mix_.Mix_VolumeMusic(mixerVolume(volume));
}

MixerAudioBackend::Preloaded MixerAudioBackend::decode(std::string& path) {
  // SDL keeps a failure's message per thread and frees it only for threads it made itself: a
  // missing file is left for its first play to report on the main thread.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {path, nullptr};
  return {path, MixerLibrary::get()->Mix_LoadWAV(path.c_str())};
}

void MixerAudioBackend::preloadEffect(const std::string& path) {
  // The insert fails for a path already posted, so an effect is not queued again until
  // keepPreloaded has taken its result.
  if (effects_.count(path) || !preloading_.insert(path).second) return;
  preloader_.post(path);
}

void MixerAudioBackend::waitForPreloads() {
  preloader_.waitUntilIdle();
}

void MixerAudioBackend::keepPreloaded() {
  for (Preloaded& loaded : preloader_.takeResults()) {
    preloading_.erase(loaded.path);
    if (!loaded.chunk) continue;  // played, it is tried again and says why
    // setEffectsVolume reaches only chunks in the map, so one decoded in the meantime takes the
    // current volume here.
    mix_.Mix_VolumeChunk(loaded.chunk, effectsVolume_);
    // A path already in the map keeps its chunk, which a channel may be playing; the second copy
    // is freed.
    if (!effects_.emplace(loaded.path, loaded.chunk).second) mix_.Mix_FreeChunk(loaded.chunk);
  }
}

bool MixerAudioBackend::hasEffect(const std::string& path) {
  keepPreloaded();
  return effects_.count(path) > 0;
}

Mix_Chunk* MixerAudioBackend::effect(const std::string& path) {
  keepPreloaded();
  if (preloading_.count(path)) {  // asked for before its preload finished: wait for it
    // After the wait the path is either in the map or its preload failed; a failed one is loaded
    // again below, which logs the reason.
    waitForPreloads();
    keepPreloaded();
  }
  if (auto found = effects_.find(path); found != effects_.end()) return found->second;
  Mix_Chunk* chunk = mix_.Mix_LoadWAV(path.c_str());
  if (!chunk) {
    logWarning("audio: cannot load " + path + ": " + Mix_GetError());
    return nullptr;  // not cached: the file may appear later
  }
  mix_.Mix_VolumeChunk(chunk, effectsVolume_);
  effects_.emplace(path, chunk);
  return chunk;
}

unsigned MixerAudioBackend::playEffect(const std::string& path) {
  Mix_Chunk* chunk = effect(path);
  if (!chunk) return 0;
  // All channels busy: the effect is dropped rather than cutting one off.
  if (mix_.Mix_PlayChannel(-1, chunk, 0) < 0) return 0;
  return ++lastEffect_;
}

void MixerAudioBackend::stopAllEffects() {
  mix_.Mix_HaltChannel(-1);
}

void MixerAudioBackend::setEffectsVolume(float volume) {
  effectsVolume_ = mixerVolume(volume);
  for (auto& [path, chunk] : effects_) mix_.Mix_VolumeChunk(chunk, effectsVolume_);
}

}  // namespace engine
