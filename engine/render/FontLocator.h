#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Asks the system's font configuration (fontconfig) for the file of a font family in one style, so text
// finds its fonts wherever the distribution installed them. Fontconfig may answer with a substitute when
// the family is missing: any scalable face is better than no text.
class FontLocator {
  public:
    // The file of family in the given weight and slant; nothing when fontconfig knows no usable font.
    static std::optional<std::filesystem::path> find(const std::string& family, bool bold, bool oblique);

  private:
    // The match itself, between FcInit and FcFini; every pattern it makes is freed before it returns.
    static std::optional<std::filesystem::path> lookUp(const std::string& family, bool bold, bool oblique);
};

}  // namespace engine
