/*
 * Looks the layer up by name first, so an index already in the engine's table wins over kIndex.
 */
#include "game/capsule/CapsuleLayer.h"

#include "engine/core/Engine.h"

namespace Game {

int CapsuleLayer::Index(engine::Engine& engine) {
    engine::Layers& layers = engine.layers();
    const int index = layers.indexOf(NAME);
    if (index >= 0) return index;
    layers.setName(kIndex, NAME);
    return kIndex;
}

}  // namespace Game
