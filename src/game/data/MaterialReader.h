#pragma once

namespace engine {
class JsonObjectReader;
class Material;
}  // namespace engine

namespace Game {

// Reads a material file {"_MainTex": "art/enemy/SkinSpots.svg", "_Color": "#ffffffff"} into an engine
// material. The texture is kept by resource name so the texture cache rasterises it at the size it is drawn.
class MaterialReader {
  public:
    static void Read(engine::JsonObjectReader& root, engine::Material& material);
};

}  // namespace Game
