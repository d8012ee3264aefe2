#include "engine/audio/MixerLibrary.h"

#include <SDL.h>

namespace engine {
namespace {

// The mixer's run-time name on the platforms we build for.
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

template <class Function>
bool bind(void* library, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (!function && error.empty()) error = std::string(kLibrary) + " has no " + name;
    return function != nullptr;
}

}  // namespace

std::unique_ptr<MixerLibrary> MixerLibrary::load(std::string& error) {
    error.clear();
    void* library = SDL_LoadObject(kLibrary);
    if (!library) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<MixerLibrary> mixer(new MixerLibrary());
    bool ok = bind(library, "Mix_OpenAudioDevice", mixer->openAudioDevice, error);
    ok = bind(library, "Mix_QuerySpec", mixer->querySpec, error) && ok;
    ok = bind(library, "Mix_CloseAudio", mixer->closeAudio, error) && ok;
    ok = bind(library, "Mix_AllocateChannels", mixer->allocateChannels, error) && ok;
    ok = bind(library, "Mix_PlayChannelTimed", mixer->playChannelTimed, error) && ok;
    ok = bind(library, "Mix_HaltChannel", mixer->haltChannel, error) && ok;
    ok = bind(library, "Mix_Playing", mixer->playing, error) && ok;
    ok = bind(library, "Mix_Volume", mixer->volume, error) && ok;
    ok = bind(library, "Mix_FreeChunk", mixer->freeChunk, error) && ok;
    if (!ok) {
        SDL_UnloadObject(library);  // nothing of it was used
        return nullptr;
    }
    return mixer;
}

}  // namespace engine
