// Blobs merge when their circle colliders touch, so what a player sees touching must be what touches: the
// outline of every blob's art, rasterised at the size the blob is drawn on a phone, reaches its collider's
// circle and no further.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/GameSceneAuthoring.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SpriteRenderer.h"
#include "game/blob/BlobTemplate.h"
#include "game/data/DataEnumNames.h"
#include "game/data/GameDatabase.h"
#include "tests/game/enemy/EnemyTestSupport.h"

namespace Game {
namespace {

// Farthest point of the picture's opaque part (alpha at least one half) from its centre, in pixels.
float FarthestOpaque(const engine::ImageFile::AlphaMask& mask) {
    const float cx = static_cast<float>(mask.width) * 0.5f, cy = static_cast<float>(mask.height) * 0.5f;
    float farthest = 0.f;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.at(x, y) >= 128)
                farthest = std::max(farthest, std::hypot(static_cast<float>(x) + 0.5f - cx,
                                                         static_cast<float>(y) + 0.5f - cy));
    return farthest;
}

TEST(BlobArtOutlineTest, EveryBlobsPictureReachesItsColliderAndNoFurther) {
    const GameDatabase* database = Testing::ShippedContent();
    ASSERT_NE(database, nullptr);
    engine::Engine engine;
    const auto assets = engine::Resources::sourceAssetsDir();
    // The play view shows 2 × kPlayHalfHeight world units top to bottom: the 960 and 2340 pixel tall phones.
    for (const float screenHeight : {960.f, 2340.f}) {
        const float pixelsPerUnit = screenHeight / (2.f * app::GameSceneAuthoring::kPlayHalfHeight);
        for (int f = 0; f < kBlobFamilyCount; ++f) {
            for (int level = kMinBlobLevel; level <= kMaxBlobLevel; ++level) {
                const auto family = static_cast<BlobFamily>(f);
                const std::string name = std::string(DataEnumNames::Name(family)) + std::to_string(level);
                SCOPED_TRACE(name + " on a " + std::to_string(static_cast<int>(screenHeight)) + " px screen");
                engine::Object* blob = BlobTemplate::Build(database->Blob(family, level), nullptr);
                const auto* collider = blob->getComponent<engine::CircleCollider2D>();
                const auto* sprite = blob->transform()
                                         .find(BlobTemplate::BODY)
                                         ->object()
                                         .getComponent<engine::SpriteRenderer>();
                ASSERT_TRUE(collider && sprite);
                const float drawn = sprite->size().x * pixelsPerUnit;
                const auto mask = engine::ImageFile::alpha((assets / sprite->textureName()).string(),
                                                           static_cast<int>(std::lround(drawn)));
                ASSERT_TRUE(mask);
                // Measured on pixel centres, so within a pixel and a half of the circle either way.
                const float reach = FarthestOpaque(*mask) * drawn / static_cast<float>(mask->width);
                const float radius = collider->radius() * pixelsPerUnit;
                EXPECT_LE(reach, radius + 1.5f);
                EXPECT_GE(reach, radius - 1.5f);
                blob->destroy();
            }
        }
    }
}

}  // namespace
}  // namespace Game
