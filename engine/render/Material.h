#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Color.h"

namespace engine {

class Texture;

// Named drawing properties shared by the renderers that use the material, like shader properties:
// colours and vectors (the same thing: a colour is a vector), floats and textures. Unknown names
// read as the fallback given. The built-in mesh drawing understands the names below; anything else
// is kept for game code and custom drawing.
class Material {
  public:
    static constexpr const char* COLOR = "_Color";           // tint of the main pass
    static constexpr const char* MAIN_TEXTURE = "_MainTex";  // main texture (white when absent)
    // A second texture drawn over the first through the same UVs scaled by its tiling and moved by its
    // offset (xy): a face picked from an expression atlas.
    static constexpr const char* SECOND_TEXTURE = "_Text_2";
    static constexpr const char* SECOND_OFFSET = "_Text_2_Offset";
    static constexpr const char* SECOND_TILING = "_Text_2_Tiling";
    static constexpr const char* DRAW_ORDER =
        "_DrawOrder";                             // orders renderers at equal sorting order and depth
    static constexpr const char* FADE = "_Fade";  // multiplies the alpha of every pass

    // A texture property: a texture in hand, or the name of one the texture cache loads at the size
    // it is drawn (so vector art stays sharp).
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        std::string resource;
        bool empty() const { return !texture && resource.empty(); }
    };

    explicit Material(std::string name = "Material") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    void setColor(std::string_view property, const Color& color);
    Color getColor(std::string_view property, const Color& fallback = Color::white()) const;
    void setVector(std::string_view property, const glm::vec4& value);
    glm::vec4 getVector(std::string_view property, const glm::vec4& fallback = glm::vec4(0.f)) const;
    void setFloat(std::string_view property, float value);
    float getFloat(std::string_view property, float fallback = 0.f) const;
    void setTexture(std::string_view property, std::shared_ptr<Texture> texture);
    void setTexture(std::string_view property, std::string resourceName);
    TextureSlot getTexture(std::string_view property) const;
    bool hasProperty(std::string_view property) const;

    // The main colour and texture.
    Color color() const { return getColor(COLOR); }
    void setColor(const Color& color) { setColor(COLOR, color); }
    void setMainTexture(std::string resourceName) { setTexture(MAIN_TEXTURE, std::move(resourceName)); }
    void setMainTexture(std::shared_ptr<Texture> texture) { setTexture(MAIN_TEXTURE, std::move(texture)); }

  private:
    // Heterogeneous lookup: properties are asked by literal every frame.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <typename V>
    using Map = std::unordered_map<std::string, V, Hash, std::equal_to<>>;

    std::string name_;
    Map<glm::vec4> vectors_;
    Map<float> floats_;
    Map<TextureSlot> textures_;
};

}  // namespace engine
