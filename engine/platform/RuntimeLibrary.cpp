/*
 * Wraps SDL's shared object calls around one handle; while that is null, lookups give null and
 * discard unloads nothing.
 */
#include "engine/platform/RuntimeLibrary.h"

#include <SDL.h>

namespace engine {

bool RuntimeLibrary::open(const char* fileName, std::string& error) {
    // Only the pointer is kept, so the caller's string must outlive later bind calls, whose error
    // text reads it.
    fileName_ = fileName;
    handle_ = SDL_LoadObject(fileName);
    if (!handle_) error = SDL_GetError();
    return handle_ != nullptr;
}

void* RuntimeLibrary::find(const char* name) const {
    return handle_ ? SDL_LoadFunction(handle_, name) : nullptr;
}

void RuntimeLibrary::discard() {
    if (handle_) SDL_UnloadObject(handle_);
    handle_ = nullptr;
}

}  // namespace engine
