#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

// Writes a surface as a PNG file the way saves are written: encoded in memory first, then through a
// temporary renamed into place (TextFile::writeAtomic), so a full disk or a cut-off run never leaves a
// truncated or empty picture behind a success, and every failure is logged with the path. The folder must
// exist: a mistyped path is an error, not a new folder.
class PngFile {
  public:
    [[nodiscard]] static bool Write(SDL_Surface* surface, const std::string& path);
};

}  // namespace engine
