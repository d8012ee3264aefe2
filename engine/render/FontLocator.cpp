#include "engine/render/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <system_error>

namespace engine {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

}  // namespace

std::optional<std::filesystem::path> FontLocator::find(const std::string& family, bool bold, bool oblique) {
    if (!FcInit()) return std::nullopt;
    std::optional<std::filesystem::path> found = lookUp(family, bold, oblique);
    // The configuration is needed only for the lookup (fonts are looked up a few times per run). Releasing it
    // leaves nothing of fontconfig's behind, which the leak checker would otherwise report at every exit.
    FcFini();
    return found;
}

std::optional<std::filesystem::path> FontLocator::lookUp(const std::string& family, bool bold, bool oblique) {
    Pattern wanted(FcPatternCreate());
    if (!wanted) return std::nullopt;
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, oblique ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, wanted.get(), &result));
    if (!match || result != FcResultMatch) return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    std::filesystem::path path(reinterpret_cast<const char*>(file));
    // A configuration may name a file that has since been removed.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return path;
}

}  // namespace engine
