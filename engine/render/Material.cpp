/*
 * Keeps a material's named values in three separate maps: vectors, floats and textures. Colours go
 * through the vector calls, so a value set as a colour can be read as a vector and the reverse.
 * Setters add or overwrite, while getters return copies and insert nothing, so asking for an
 * unknown name leaves the material as it was.
 */
#include "engine/render/Material.h"

namespace engine {

void Material::setColor(std::string_view property, const Color& c) {
    setVector(property, {c.r, c.g, c.b, c.a});
}

Color Material::getColor(std::string_view property, const Color& fallback) const {
    auto it = vectors_.find(property);
    if (it == vectors_.end()) return fallback;
    return {it->second.x, it->second.y, it->second.z, it->second.w};
}

// Looks up by view first, so overwriting a name already present builds no std::string key.
void Material::setVector(std::string_view property, const glm::vec4& value) {
    auto it = vectors_.find(property);
    if (it != vectors_.end())
        it->second = value;
    else
        vectors_.emplace(std::string(property), value);
}

glm::vec4 Material::getVector(std::string_view property, const glm::vec4& fallback) const {
    auto it = vectors_.find(property);
    return it == vectors_.end() ? fallback : it->second;
}

void Material::setFloat(std::string_view property, float value) {
    auto it = floats_.find(property);
    if (it != floats_.end())
        it->second = value;
    else
        floats_.emplace(std::string(property), value);
}

float Material::getFloat(std::string_view property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

// Replaces the whole slot, so a resource name set earlier under this property is dropped; the
// overload below likewise drops a texture in hand.
void Material::setTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    textures_[std::string(property)] = TextureSlot{std::move(texture), {}};
}

void Material::setTexture(std::string_view property, std::string resourceName) {
    textures_[std::string(property)] = TextureSlot{nullptr, std::move(resourceName)};
}

Material::TextureSlot Material::getTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? TextureSlot{} : it->second;
}

bool Material::hasProperty(std::string_view property) const {
    return vectors_.contains(property) || floats_.contains(property) || textures_.contains(property);
}

}  // namespace engine
