#include "game/data/MaterialReader.h"

#include <string>

#include "engine/io/JsonObjectReader.h"
#include "engine/render/Material.h"
#include "game/data/DataFieldReader.h"

namespace Game {

// Each setter runs only when its key was read, so a property the file leaves out stays as the
// caller passed it in; an empty texture name counts as left out.
void MaterialReader::Read(engine::JsonObjectReader& root, engine::Material& material) {
    std::string texture;
    if (root.read(engine::Material::MAIN_TEXTURE, texture) && !texture.empty())
        material.setMainTexture(texture);
    engine::Color color = engine::Color::white();
    if (DataFieldReader::ReadColor(root, engine::Material::COLOR, color)) material.setColor(color);
}

}  // namespace Game
