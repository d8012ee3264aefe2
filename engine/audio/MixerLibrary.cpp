/*
 * Opens the SDL_mixer shared library at run time and fills a table of function pointers from it.
 * The table is returned only when every lookup succeeded, so callers need not check single
 * pointers.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/platform/RuntimeLibrary.h"

namespace engine {
namespace {

// The mixer's run-time name on the platforms we build for.
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

}  // namespace

std::unique_ptr<MixerLibrary> MixerLibrary::load(std::string& error) {
    error.clear();
    RuntimeLibrary library;
    if (!library.open(kLibrary, error)) return nullptr;
    std::unique_ptr<MixerLibrary> mixer(new MixerLibrary());
    bool ok = library.bind("Mix_OpenAudioDevice", mixer->openAudioDevice, error);
    // The bind call stands before && ok so that it still runs after an earlier failure; the other
    // order would skip the remaining lookups.
    ok = library.bind("Mix_QuerySpec", mixer->querySpec, error) && ok;
    ok = library.bind("Mix_CloseAudio", mixer->closeAudio, error) && ok;
    ok = library.bind("Mix_AllocateChannels", mixer->allocateChannels, error) && ok;
    ok = library.bind("Mix_PlayChannelTimed", mixer->playChannelTimed, error) && ok;
    ok = library.bind("Mix_HaltChannel", mixer->haltChannel, error) && ok;
    ok = library.bind("Mix_Playing", mixer->playing, error) && ok;
    ok = library.bind("Mix_Volume", mixer->volume, error) && ok;
    ok = library.bind("Mix_FreeChunk", mixer->freeChunk, error) && ok;
    if (!ok) {
        library.discard();  // nothing of it was used
        return nullptr;
    }
    return mixer;
}

}  // namespace engine
