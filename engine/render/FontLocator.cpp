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

FontLocator::Faces FontLocator::find(const std::string& family) {
    Faces faces;
    if (!FcInit()) return faces;
    // The order of the styles makes bit 0 the weight and bit 1 the slant.
    for (std::size_t style = 0; style < faces.size(); ++style)
        faces[style] = lookUp(family, (style & 1u) != 0, (style & 2u) != 0);
    // The configuration is needed only for these lookups. Releasing it leaves nothing of fontconfig's
    // behind, which the leak checker would otherwise report at every exit.
    FcFini();
    return faces;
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
