#pragma once

namespace Game {

// The four blob physics floats the thrower fills from BombSettings and hands, by value, to every blob it
// throws and to the trajectory prediction. A copy, never shared: a blob keeps what it was thrown with.
struct BlobPhysicsData {
    // Strength of the velocity damping while a blob is attracted to the enemy.
    float DampingFactor = 0.f;
    // Factor applied to a blob's velocity when it touches another blob.
    float CollisionBounce = 0.f;
    // Factor applied to the velocities of two blobs that start merging.
    float BlobCollisionBounce = 0.f;
    // Weight of the pull towards the enemy's centre in a merge explosion's push.
    float ExplosionCenterDirectionFactor = 0.f;
};

}  // namespace Game
