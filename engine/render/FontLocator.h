#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Asks the system's font configuration (fontconfig) for the files of a font family, so text finds its fonts
// wherever the distribution installed them. Fontconfig may answer with a substitute when the family is
// missing: any scalable face is better than no text.
class FontLocator {
  public:
    // Regular, bold, oblique and bold oblique, in that order; nothing for a style fontconfig knows no
    // usable font for.
    using Faces = std::array<std::optional<std::filesystem::path>, 4>;

    // Every style of family at once: starting fontconfig (reading its configuration and caches) costs far
    // more than a match, so it is started once for all four.
    static Faces find(const std::string& family);

  private:
    // One match, between FcInit and FcFini; every pattern it makes is freed before it returns.
    static std::optional<std::filesystem::path> lookUp(const std::string& family, bool bold, bool oblique);
};

}  // namespace engine
