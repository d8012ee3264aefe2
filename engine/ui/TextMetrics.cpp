/*
 * Answers the layout's measuring questions by forwarding them to a font cache.
 */
#include "engine/ui/TextMetrics.h"

namespace engine {

TextMetrics TextMetrics::of(FontCache& fonts) {
    TextMetrics m;
    // The functions hold a reference to the cache, so it must outlive the returned metrics and
    // their copies.
    m.width = [&fonts](std::string_view text, FontStyle style, int px) {
        return static_cast<float>(fonts.measure(text, style, px).x);
    };
    m.height = [&fonts](FontStyle style, int px) {
        return static_cast<float>(fonts.measure("Ag", style, px).y);
    };
    m.lineHeight = [&fonts](FontStyle style, int px) {
        return static_cast<float>(fonts.lineHeight(style, px));
    };
    return m;
}

}  // namespace engine
