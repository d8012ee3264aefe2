#pragma once
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FontCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichTextRun.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Texture;

// Text drawn with the game's font: size in canvas units, style, alignment in its rectangle, word wrapping,
// rich-text tags (see RichTextParser) with inline sprites, optional auto-sizing to fit, and a count of
// visible characters for reveal effects. The rendered pieces are kept until the text, its settings, its
// rectangle or the canvas scale change, so an unchanged text costs only its draw calls.
class Text : public Cloneable<Text, Graphic> {
  public:
    Text() = default;
    Text(const Text& other);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle style);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor alignment);
    bool richText() const { return richText_; }
    void setRichText(bool rich);
    bool wordWrapping() const { return wordWrapping_; }
    void setWordWrapping(bool wrap);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing);
    // Shrinks the font (down to the minimum) until the text fits its rectangle.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    float fontSizeMin() const { return fontSizeMin_; }
    float fontSizeMax() const { return fontSizeMax_; }
    void setFontSizeRange(float min, float max);

    // Characters shown, counted as characterCount() counts them; the rest stay hidden in place.
    int maxVisibleCharacters() const { return maxVisible_; }
    void setMaxVisibleCharacters(int count);
    // Visible characters of the text once tags are taken out (spaces count, an inline sprite counts one).
    int characterCount() const;

    // Sprite names for <sprite index=N> and <sprite=N>.
    const std::vector<std::string>& spriteAtlas() const { return spriteAtlas_; }
    void setSpriteAtlas(std::vector<std::string> names);

    // The runs of the current text (parsed on demand).
    const std::vector<RichTextRun>& runs() const;
    // The size the text takes unwrapped, in canvas units, at the given pixels per unit (the canvas's scale).
    glm::vec2 preferredSize(const TextMetrics& metrics, float pixelsPerUnit) const;
    // The size of the last layout, in canvas units.
    glm::vec2 preferredSize() const override;
    // The last layout (pixels of its canvas scale).
    const TextLayoutResult& layoutResult() const { return layout_; }
    // The font size used by the last layout (differs from fontSize() when auto-sizing shrank it).
    float renderedFontSize() const { return renderedSize_; }

    // Lays the text out for its rectangle now (drawing does this when needed).
    void rebuild(const TextMetrics& metrics, float pixelsPerUnit);

    void draw(UiDrawContext& context) override;

  private:
    struct Glyphs {
        std::shared_ptr<Texture> texture;
        int piece;
    };
    void invalidate() {
        dirty_ = true;
        parsed_ = false;
    }
    void parseAt(float size) const;
    void layoutAt(const TextMetrics& metrics, float pixelsPerUnit, float size, float wrapPixels,
                  float alignPixels);
    bool fits(float width, float height) const;
    void renderPieces(UiDrawContext& context);

    std::string text_;
    float fontSize_ = 36.f;
    FontStyle fontStyle_ = FontStyle::Regular;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool wordWrapping_ = true;
    float lineSpacing_ = 1.f;
    bool autoSize_ = false;
    float fontSizeMin_ = 18.f;
    float fontSizeMax_ = 72.f;
    int maxVisible_ = INT_MAX;
    std::vector<std::string> spriteAtlas_;

    mutable std::vector<RichTextRun> runs_;
    mutable bool parsed_ = false;
    mutable float parsedSize_ = 0.f;
    bool dirty_ = true;
    bool texturesDirty_ = true;
    glm::vec2 laidOutSize_{-1.f};
    float laidOutScale_ = 0.f;
    float renderedSize_ = 0.f;
    TextLayoutResult layout_;
    std::vector<Glyphs> glyphs_;
    const FontCache* glyphFonts_ = nullptr;
};

}  // namespace engine
