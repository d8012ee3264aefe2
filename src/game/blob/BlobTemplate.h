#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "game/data/BlobFamily.h"
#include "game/pools/BlobFamilyPools.h"
#include "game/pools/FxFamilyPools.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace Game {

class BlobData;
class GameDatabase;

// The blobs as the pools instantiate them, one template per family and level ("Blob_Fire_1"), and their
// effects, per family the impact (level 0, "BlobFx_Fire_0") and the merge explosions of levels 1 to 3:
//
//   Blob_Fire_1   layer "Blobs": Rigidbody2D (no gravity or linear drag, angular drag 1, continuous),
//                 CircleCollider2D, Blob, BlobFeedbacks
//     Body        SpriteRenderer (the art), Animation (idle bounce, then the clips it is given), BlobFace
//       FaceIdle, FaceBlink, FaceHappy, FaceSad, FaceStress   one SpriteRenderer each, one shown at a time
//     Trail       LineRenderer, BlobTrail (the streak behind a fast blob, in the family's colour)
//
// A level-1 blob has the prediction body's radius and is thrown with its own mass, which the thrower gives
// the prediction body, so that a predicted path is the real one.
class BlobTemplate {
  public:
    static constexpr const char* BODY = "Body";
    static constexpr const char* TRAIL = "Trail";
    // Blob sprites draw over the enemy (0) and its craters (1); faces over their body.
    static constexpr int kBodySortingOrder = 2;
    static constexpr int kFaceSortingOrder = 3;
    // Trails under the blobs, over the enemy.
    static constexpr int kTrailSortingOrder = 1;
    // A trail starts this share of the picture's side wide.
    static constexpr float kTrailWidth = 0.55f;
    // Instances each pool makes in advance, by level (the pools grow beyond).
    static constexpr int kPoolSizes[kMaxBlobLevel] = {6, 4, 2};
    static constexpr int kFxPoolSize = 2;

    static std::string Name(BlobFamily family, int level);
    static std::string FxName(BlobFamily family, int level);
    // Collider radius of a blob of that level (level 1: the prediction body's).
    static float Radius(int level);
    // The family's colour, of its effects and trails.
    static engine::Color FamilyColor(BlobFamily family);

    // Registers every blob and effect template for the data of the database.
    static void Register(engine::Engine& engine, const GameDatabase& database);
    static engine::Object* Build(const std::shared_ptr<BlobData>& data, engine::Object* parent);
    static engine::Object* BuildFx(BlobFamily family, int level, engine::Object* parent);

    // The pool lists for the poolers: every family, levels in order.
    static std::vector<BlobFamilyPools> Pools();
    static std::vector<FxFamilyPools> FxPools();
};

}  // namespace Game
