/*
 * Keeps text in three stages, each built from the one before: parsed runs, a layout of pieces that
 * index into those runs, and textures that index into the pieces. Setters only mark what is stale:
 * dirty_ asks for a new layout, texturesDirty_ for new textures alone. draw brings the stages up
 * to date in that order, then emits one quad per texture. Layout works in pixels of the canvas
 * scale, so results are divided by pixels per unit on the way back to canvas units.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {
namespace {

// Auto-sizing tries at most this many sizes (a binary search over whole pixels).
constexpr int kMaxFitSteps = 12;

bool validSize(float size) {
    return std::isfinite(size) && size > 0.f;
}

}  // namespace

// Only settings are copied. Runs, layout and textures start empty and dirty, so the copy builds
// its own on its first draw.
Text::Text(const Text& other)
    : Cloneable<Text, Graphic>(other),
      text_(other.text_),
      fontSize_(other.fontSize_),
      fontStyle_(other.fontStyle_),
      alignment_(other.alignment_),
      richText_(other.richText_),
      wordWrapping_(other.wordWrapping_),
      lineSpacing_(other.lineSpacing_),
      autoSize_(other.autoSize_),
      fontSizeMin_(other.fontSizeMin_),
      fontSizeMax_(other.fontSizeMax_),
      maxVisible_(other.maxVisible_),
      spriteAtlas_(other.spriteAtlas_) {}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    invalidate();
}

// A NaN, infinite, zero or negative size is ignored and the old one stays.
void Text::setFontSize(float size) {
    if (!validSize(size) || size == fontSize_) return;
    fontSize_ = size;
    invalidate();
}

void Text::setFontStyle(FontStyle style) {
    if (style == fontStyle_) return;
    fontStyle_ = style;
    invalidate();
}

void Text::setAlignment(TextAnchor alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    invalidate();
}

void Text::setRichText(bool rich) {
    if (rich == richText_) return;
    richText_ = rich;
    invalidate();
}

void Text::setWordWrapping(bool wrap) {
    if (wrap == wordWrapping_) return;
    wordWrapping_ = wrap;
    invalidate();
}

void Text::setLineSpacing(float spacing) {
    if (!std::isfinite(spacing) || spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    invalidate();
}

void Text::setAutoSize(bool autoSize) {
    if (autoSize == autoSize_) return;
    autoSize_ = autoSize;
    invalidate();
}

void Text::setFontSizeRange(float min, float max) {
    if (!validSize(min) || !validSize(max)) return;
    fontSizeMin_ = std::min(min, max);
    fontSizeMax_ = std::max(min, max);
    invalidate();
}

void Text::setMaxVisibleCharacters(int count) {
    count = std::max(count, 0);
    if (count == maxVisible_) return;
    maxVisible_ = count;
    // The layout stays valid, so characters keep their places while a text is being revealed.
    texturesDirty_ = true;
}

void Text::setSpriteAtlas(std::vector<std::string> names) {
    spriteAtlas_ = std::move(names);
    // Layout is never given the atlas names, so new textures are enough.
    texturesDirty_ = true;
}

void Text::parseAt(float size) const {
    // Run sizes depend on the base size, so a cached parse only serves the size it was made at.
    // Auto-sizing therefore parses again for each size it tries.
    if (parsed_ && parsedSize_ == size) return;
    RichTextParser::parse(text_, size, richText_, runs_);
    const bool bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldOblique;
    const bool italic = fontStyle_ == FontStyle::Oblique || fontStyle_ == FontStyle::BoldOblique;
    for (RichTextRun& run : runs_) {
        // The component's style is added to that of the tags, so a closing tag cannot take it
        // away.
        run.bold = run.bold || bold;
        run.italic = run.italic || italic;
    }
    parsed_ = true;
    parsedSize_ = size;
}

const std::vector<RichTextRun>& Text::runs() const {
    // Accepts a parse made at any size, so after auto-sizing the runs may carry sizes based on the
    // shrunken font.
    if (!parsed_) parseAt(fontSize_);
    return runs_;
}

int Text::characterCount() const {
    int n = 0;
    for (const RichTextRun& run : runs()) {
        if (run.kind == RichTextRun::Kind::Sprite) ++n;
        if (run.kind == RichTextRun::Kind::Text) n += RichTextParser::countCharacters(run.text);
    }
    return n;
}

glm::vec2 Text::preferredSize(const TextMetrics& metrics, float pixelsPerUnit) const {
    if (!validSize(pixelsPerUnit)) return glm::vec2(0.f);
    parseAt(fontSize_);
    TextLayout::Settings settings;
    settings.pixelsPerUnit = pixelsPerUnit;
    settings.lineSpacing = lineSpacing_;
    settings.baseSize = fontSize_;
    // A local result, so measuring leaves the layout being drawn untouched.
    TextLayoutResult result;
    TextLayout::layout(runs_, metrics, settings, result);
    return result.size / pixelsPerUnit;
}

glm::vec2 Text::preferredSize() const {
    // Zero until the first layout has set a scale.
    return laidOutScale_ > 0.f ? layout_.size / laidOutScale_ : glm::vec2(0.f);
}

void Text::layoutAt(const TextMetrics& metrics, float ppu, float size, float wrapPixels, float alignPixels) {
    parseAt(size);
    TextLayout::Settings settings;
    settings.pixelsPerUnit = ppu;
    settings.wrapWidth = wrapPixels;
    settings.alignWidth = alignPixels;
    // Relies on the anchors being numbered row by row from left to right: 5 % 3 is 2, the right
    // column.
    settings.align = static_cast<int>(alignment_) % 3;
    settings.lineSpacing = lineSpacing_;
    settings.baseSize = size;
    TextLayout::layout(runs_, metrics, settings, layout_);
    renderedSize_ = size;
}

// Judges the layout made last, so layoutAt must have run for the size in question.
bool Text::fits(float width, float height) const {
    constexpr float kSlack = 0.5f;  // pixels of rounding
    return layout_.size.y <= height + kSlack && layout_.size.x <= width + kSlack;
}

void Text::rebuild(const TextMetrics& metrics, float ppu) {
    const RectTransform* rt = rectTransform();
    const Rect rect = rt ? rt->rect() : Rect{};
    const float width = std::max(rect.width, 0.f) * ppu;
    const float height = std::max(rect.height, 0.f) * ppu;
    // A wrap width of 0 turns wrapping off, so a rectangle without width still passes 1 pixel.
    const float wrap = wordWrapping_ ? std::max(width, 1.f) : 0.f;
    if (!autoSize_) {
        layoutAt(metrics, ppu, fontSize_, wrap, width);
    } else {
        // Largest whole-pixel size in the range that fits; the minimum when none does.
        int lo = TextLayout::pixelSizeOf(fontSizeMin_, ppu), hi = TextLayout::pixelSizeOf(fontSizeMax_, ppu);
        // The maximum is tried first, so text that fits at full size costs a single layout.
        layoutAt(metrics, ppu, static_cast<float>(hi) / ppu, wrap, width);
        if (!fits(width, height)) {
            int best = lo;
            // With lo 18 and hi 72 the first try is 45; if it fits, 46 to 72 remain and 59 is
            // next. Twelve halvings are enough for 4095 sizes.
            for (int step = 0; step < kMaxFitSteps && lo <= hi; ++step) {
                const int mid = (lo + hi) / 2;
                layoutAt(metrics, ppu, static_cast<float>(mid) / ppu, wrap, width);
                if (fits(width, height)) {
                    best = mid;
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
            // The last size tried need not be the best one, so the layout is made again to leave
            // runs, pieces and renderedSize_ in agreement.
            layoutAt(metrics, ppu, static_cast<float>(best) / ppu, wrap, width);
        }
    }
    laidOutSize_ = {rect.width, rect.height};
    laidOutScale_ = ppu;
    dirty_ = false;
    // The old textures refer to pieces by index, and those pieces have just been replaced.
    texturesDirty_ = true;
}

void Text::renderPieces(UiDrawContext& context) {
    glyphs_.clear();
    FontCache* fonts = context.render.fonts();
    TextureCache* textures = context.render.textures();
    for (int i = 0; i < static_cast<int>(layout_.pieces.size()); ++i) {
        const TextPiece& piece = layout_.pieces[static_cast<std::size_t>(i)];
        // Stopping here relies on the pieces being in character order.
        if (piece.charStart >= maxVisible_) break;
        std::shared_ptr<Texture> texture;
        if (piece.sprite) {
            const RichTextRun& run = runs_[static_cast<std::size_t>(piece.run)];
            std::string name = run.text;
            // A name in the tag wins over an index. An index outside the atlas leaves the name
            // empty, and nothing is drawn for that sprite.
            if (name.empty() && run.spriteIndex >= 0 &&
                run.spriteIndex < static_cast<int>(spriteAtlas_.size()))
                name = spriteAtlas_[static_cast<std::size_t>(run.spriteIndex)];
            if (!name.empty() && textures) texture = textures->get(name, piece.pixelSize);
        } else if (fonts) {
            // With 10 characters visible, a piece of 5 starting at 8 shows 2.
            const int shown = std::min(piece.charCount, maxVisible_ - piece.charStart);
            const std::string_view text = shown < piece.charCount ? RichTextParser::prefix(piece.text, shown)
                                                                  : std::string_view(piece.text);
            texture = fonts->text(text, piece.style, piece.pixelSize);
        }
        // Pieces without a texture are skipped, so each entry keeps its piece's index rather than
        // relying on its position in the list.
        if (texture) glyphs_.push_back({std::move(texture), i});
    }
    glyphFonts_ = fonts;
    texturesDirty_ = false;
}

void Text::draw(UiDrawContext& context) {
    const RectTransform* rt = rectTransform();
    FontCache* fonts = context.render.fonts();
    if (!rt || !fonts || text_.empty()) return;
    const float ppu = context.pixelsPerUnit;
    if (!validSize(ppu)) return;
    const Rect rect = rt->rect();
    // Rectangle and scale are compared here because they can change without any setter of this
    // class being called.
    if (dirty_ || laidOutSize_ != glm::vec2(rect.width, rect.height) || laidOutScale_ != ppu)
        rebuild(TextMetrics::of(*fonts), ppu);
    if (texturesDirty_ || glyphFonts_ != fonts) renderPieces(context);

    const glm::vec2 f = anchorFractions(alignment_);
    // Distance in pixels from the rectangle's top to the text's top. With 100 pixels of height, 40
    // of text and f.y 0.5 it is 30; with 140 of text it is -20, so the overflow spreads evenly
    // above and below.
    const float yOffset = (rect.height * ppu - layout_.size.y) * (1.f - f.y);
    const Color base = drawnColor();
    for (const Glyphs& g : glyphs_) {
        const TextPiece& piece = layout_.pieces[static_cast<std::size_t>(g.piece)];
        const RichTextRun& run = runs_[static_cast<std::size_t>(piece.run)];
        float w = static_cast<float>(g.texture->width()) / ppu;
        float h = static_cast<float>(g.texture->height()) / ppu;
        Color c = base;
        if (piece.sprite) {
            // A sprite takes its height from the layout and its width from the texture's own
            // proportions. It ignores the text's colour but follows its alpha, so both fade
            // together.
            h = piece.size.y / ppu;
            w = h * g.texture->aspect();
            c = Color(tint().r, tint().g, tint().b, base.a);
        } else if (run.hasColor) {
            // The tag replaces the text's colour, but the alphas multiply: 0.5 in the tag and 0.5
            // on the text give 0.25 before the tint.
            c = Color(run.color.r, run.color.g, run.color.b, run.color.a * color().a) * tint();
        } else if (run.alphaOnly) {
            c.a *= run.color.a;
        }
        const float x = rect.x + piece.position.x / ppu;
        // Layout positions grow downwards from the top while the canvas grows upwards, hence the
        // subtraction from yMax.
        const float top = rect.yMax() - (yOffset + piece.position.y) / ppu;
        context.mesh.clear();
        context.mesh.quad({x, top - h, w, h}, c);
        context.drawMesh(g.texture.get());
    }
}

}  // namespace engine
