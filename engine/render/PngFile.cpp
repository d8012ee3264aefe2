#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/TextFile.h"

namespace engine {
namespace {

// An SDL stream that appends what is written to a string; SDL_image encodes into it.
SDL_RWops* openStringStream(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // Only asked where the end is; the encoder writes straight through.
        const auto size = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        return whence == RW_SEEK_END || whence == RW_SEEK_CUR ? size : 0;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

bool PngFile::Write(SDL_Surface* surface, const std::string& path) {
    std::string bytes;
    SDL_RWops* stream = surface ? openStringStream(bytes) : nullptr;
    // The stream is closed (and freed) by the encoder whatever happens.
    if (!stream || IMG_SavePNG_RW(surface, stream, 1) != 0 || bytes.empty()) {
        Log::error("[Render] cannot encode the PNG for " + path + ": " + SDL_GetError());
        return false;
    }
    // The atomic write would make missing folders; a picture goes only where the caller's folder is.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        Log::error("[Render] cannot write " + path + ": no folder " + folder.string());
        return false;
    }
    if (!TextFile::writeAtomic(path, bytes)) {
        Log::error("[Render] cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace engine
