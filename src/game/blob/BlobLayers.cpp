/*
 * Resolves the two layers by name and sets which of them collide. A name already in the table
 * keeps its index, whatever that is; the constants 8 and 9 serve to name a missing layer and as a
 * last resort.
 */
#include "game/blob/BlobLayers.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace Game {
namespace {

int IndexOf(engine::Engine& engine, const char* name, int preferred) {
    int index = engine.layers().indexOf(name);
    if (index >= 0) return index;
    BlobLayers::Register(engine);
    index = engine.layers().indexOf(name);
    // The preferred index is returned if the table still lacks the name after Register.
    return index >= 0 ? index : preferred;
}

}  // namespace

void BlobLayers::Register(engine::Engine& engine) {
    engine::Layers& layers = engine.layers();
    if (layers.indexOf(BLOBS) < 0) layers.setName(kBlobs, BLOBS);
    if (layers.indexOf(ENEMY) < 0) layers.setName(kEnemy, ENEMY);
}

int BlobLayers::Blobs(engine::Engine& engine) {
    return IndexOf(engine, BLOBS, kBlobs);
}

int BlobLayers::Enemy(engine::Engine& engine) {
    return IndexOf(engine, ENEMY, kEnemy);
}

void BlobLayers::ApplyCollisionMatrix(engine::Engine& engine, engine::PhysicsWorld2D& world) {
    // Taken from the table rather than the constants, so that the matrix applies to the same layer
    // BlobTemplate gives its objects.
    const int blobs = Blobs(engine);
    const int enemy = Enemy(engine);
    constexpr int standing = 0;  // "Default"
    world.setLayerCollision(blobs, blobs, true);
    world.setLayerCollision(blobs, enemy, true);
    world.setLayerCollision(blobs, standing, false);
    world.setLayerCollision(enemy, standing, false);
    // The zone and the body are both the enemy's: they have nothing to say to each other.
    world.setLayerCollision(enemy, enemy, false);
}

}  // namespace Game
