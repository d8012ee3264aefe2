#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace engine {

// SDL_mixer, loaded when a device first opens a sound output instead of when the program starts. The mixer
// brings some thirty decoder and sound-server libraries with it, whose loading and linking was a large part
// of the start-up; headless runs and tools never play a sound and never load them. Only the calls the device
// makes are looked up. Once loaded the library stays for the rest of the process: libraries of that many
// dependencies are not all built to be unloaded.
class MixerLibrary {
  public:
    // The mixer, or null (why in error) when it or one of these calls cannot be found.
    static std::unique_ptr<MixerLibrary> load(std::string& error);

    decltype(&Mix_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;

  private:
    MixerLibrary() = default;
};

}  // namespace engine
