#pragma once
// SDL_mixer's functions, loaded with the library on first use (engine/base/SharedLibrary.h says
// why it is not linked). Only MixerAudioBackend calls them.

#include <SDL_mixer.h>

namespace engine {

// Every function of SDL_mixer the game calls.
#define FD_MIXER_FUNCTIONS(X) \
  X(Mix_Init)                 \
  X(Mix_Quit)                 \
  X(Mix_OpenAudio)            \
  X(Mix_CloseAudio)           \
  X(Mix_AllocateChannels)     \
  X(Mix_LoadMUS)              \
  X(Mix_FreeMusic)            \
  X(Mix_PlayMusic)            \
  X(Mix_HaltMusic)            \
  X(Mix_PauseMusic)           \
  X(Mix_ResumeMusic)          \
  X(Mix_PlayingMusic)         \
  X(Mix_PausedMusic)          \
  X(Mix_VolumeMusic)          \
  X(Mix_LoadWAV)              \
  X(Mix_FreeChunk)            \
  X(Mix_VolumeChunk)          \
  X(Mix_PlayChannel)          \
  X(Mix_HaltChannel)

struct MixerLibrary {
#define FD_MIXER_MEMBER(name) decltype(&::name) name = nullptr;
  FD_MIXER_FUNCTIONS(FD_MIXER_MEMBER)
#undef FD_MIXER_MEMBER

  /// The functions, the library loaded by the first call (thread-safe); null, after one warning,
  /// when the library or one of its functions is missing: the game then plays no sound.
  static const MixerLibrary* get();
};

}  // namespace engine
