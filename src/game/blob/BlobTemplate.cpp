/*
 * Builds blobs and their effects in code and registers a factory for them under a name. Pools and
 * FxPools list those names with pool sizes, so a pool can ask the engine for a name and have Build
 * or BuildFx run. Name and FxName are the link between the two sides and must serve both. An
 * object is put together inactive and switched on last.
 */
#include "game/blob/BlobTemplate.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animation.h"
#include "game/blob/Blob.h"
#include "game/blob/BlobArtReach.h"
#include "game/blob/BlobClips.h"
#include "game/blob/BlobFace.h"
#include "game/blob/BlobFeedbacks.h"
#include "game/blob/BlobLayers.h"
#include "game/blob/BlobTrail.h"
#include "game/data/ArtCatalog.h"
#include "game/data/BlobData.h"
#include "game/data/DataEnumNames.h"
#include "game/data/GameDatabase.h"
#include "game/pools/FxLifetime.h"
#include "game/prediction/DummyBlob.h"

namespace Game {
namespace {

// Pictures are drawn so that their flames and spikes end on the collider (BlobArtReach): blobs whose pictures
// touch are blobs that touch, and merge. The colliders keep the sizes the levels were tuned to.
constexpr std::array<float, kMaxBlobLevel> kRadius{DummyBlob::kRadius, 0.25f, 0.3f};

}  // namespace

engine::Color BlobTemplate::FamilyColor(BlobFamily family) {
    // There is no default case, so a compiler can warn when a family is added without a colour. A
    // value with no case here comes out white.
    switch (family) {
        case BlobFamily::Fire:
            return engine::Color::fromHex(0xff7a2fff);
        case BlobFamily::Water:
            return engine::Color::fromHex(0x3d9bffff);
        case BlobFamily::Ice:
            return engine::Color::fromHex(0x9be8ffff);
        case BlobFamily::Plant:
            return engine::Color::fromHex(0x5fd35aff);
        case BlobFamily::Electric:
            return engine::Color::fromHex(0xffe14aff);
        case BlobFamily::Spectral:
            return engine::Color::fromHex(0xb07cffff);
        case BlobFamily::Rock:
            return engine::Color::fromHex(0xa98462ff);
        case BlobFamily::Bomb:
            return engine::Color::fromHex(0x5c5c6eff);
    }
    return engine::Color::white();
}

namespace {

void AddSprite(engine::Object& object, const std::string& art, float size, int order) {
    auto* sprite = object.addComponent<engine::SpriteRenderer>(art);
    sprite->setSize(glm::vec2(size));
    sprite->setSortingOrder(order);
}

// Level 0 is the impact: a small puff of sparks. Levels 1 to 3 burst larger and longer.
void SetUpFx(engine::ParticleSystem& fx, BlobFamily family, int level) {
    auto& s = fx.settings();
    // The impact gets 0.5 and levels 1 to 3 get 1.0, 1.4 and 1.8. At level 3 a particle lives up
    // to 0.6 × 1.8 = 1.08 s and starts at a speed of up to 3.5 × 1.8 = 6.3.
    const float scale = level == 0 ? 0.5f : 0.6f + 0.4f * static_cast<float>(level);
    s.looping = false;
    // BuildFx activates the effect as soon as it is made; it must stay quiet until BlobFeedbacks
    // plays it.
    s.playOnAwake = false;
    s.duration = 0.6f;
    // One burst at time 0: 8 particles for the impact, then 24, 34 and 44 for levels 1 to 3. Keep
    // the count within maxParticles, 64, when changing the formula.
    s.bursts = {{0.f, level == 0 ? 8 : 14 + 10 * level}};
    s.lifetimeMin = 0.25f * scale;
    s.lifetimeMax = 0.6f * scale;
    s.speedMin = 1.f * scale;
    s.speedMax = 3.5f * scale;
    s.shapeRadius = 0.1f * scale;
    s.startSize = 0.22f * scale;
    s.endSize = 0.02f;
    const engine::Color color = BlobTemplate::FamilyColor(family);
    s.startColor = color;
    // The same colour with zero alpha, so particles fade out without shifting in hue.
    s.endColor = engine::Color(color.r, color.g, color.b, 0.f);
    s.maxParticles = 64;
    s.texture = level == 0 ? ArtCatalog::EFFECTS[0] : "@softdot";
    fx.setSortingOrder(BlobTemplate::kFaceSortingOrder + 1);
}

}  // namespace

std::string BlobTemplate::Name(BlobFamily family, int level) {
    return "Blob_" + std::string(DataEnumNames::Name(family)) + "_" + std::to_string(level);
}

std::string BlobTemplate::FxName(BlobFamily family, int level) {
    return "BlobFx_" + std::string(DataEnumNames::Name(family)) + "_" + std::to_string(level);
}

float BlobTemplate::Radius(int level) {
    // Levels out of range take the nearest entry: 0 gives the level 1 radius and 5 gives 0.3. The
    // table starts at index 0, hence the minus one.
    const int clamped =
        level < kMinBlobLevel ? kMinBlobLevel : (level > kMaxBlobLevel ? kMaxBlobLevel : level);
    return kRadius[static_cast<std::size_t>(clamped - 1)];
}

engine::Object* BlobTemplate::Build(const std::shared_ptr<BlobData>& data, engine::Object* parent) {
    // Without data the blob gets the look and radius of the lowest Fire level, and its body keeps
    // the default mass.
    const BlobFamily family = data ? data->Family() : BlobFamily::Fire;
    const int level = data ? data->Level() : kMinBlobLevel;
    engine::Object* blob = engine::Object::create(Name(family, level), parent);
    // Built inactive so that every part wakes with the others in place.
    blob->setActive(false);
    blob->setLayer(BlobLayers::Blobs(blob->engine()));

    auto* body = blob->addComponent<engine::Rigidbody2D>();
    body->setGravityScale(0.f);
    body->setLinearDrag(0.f);
    body->setAngularDrag(1.f);
    // A thrown blob crosses a long way in one step; continuous detection keeps it from passing
    // through a collider between two steps.
    body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    if (data) body->setMass(data->Mass());
    const float radius = Radius(level);
    blob->addComponent<engine::CircleCollider2D>()->setRadius(radius);
    // The data is set while the object is still inactive, so Blob has it when it wakes.
    blob->addComponent<Blob>()->SetBlobData(data);

    engine::Object* visual = engine::Object::create(BODY, blob);
    const float size = BlobArtReach::SpriteSize(family, level, radius);
    AddSprite(*visual, ArtCatalog::BlobBody(family, level), size, kBodySortingOrder);
    auto* clips = visual->addComponent<engine::Animation>();
    // The idle clip must be added first: BlobFeedbacks takes the player's first clip as the idle
    // bounce.
    clips->addClip(BlobClips::Find(BlobClips::IDLE));
    clips->addClip(BlobClips::Find(BlobClips::BUMP));
    for (const auto& [name, face] :
         {std::pair{BlobFace::IDLE, Face::Idle}, std::pair{BlobFace::BLINK, Face::Blinking},
          std::pair{BlobFace::HAPPY, Face::Happy}, std::pair{BlobFace::SAD, Face::Sad},
          std::pair{BlobFace::STRESS, Face::Hurt}}) {
        engine::Object* expression = engine::Object::create(name, visual);
        // The expressions are children of the body and as large as its picture, so they line up
        // with it and squash and tilt along with its clips.
        AddSprite(*expression, ArtCatalog::BlobFace(face), size, kFaceSortingOrder);
        // Matches the face BlobFace starts with, so the blob looks right even before its Start.
        expression->setActive(face == Face::Idle);
    }
    // Belongs on the body and not on the root, because it looks for the expressions among its own
    // object's children.
    visual->addComponent<BlobFace>();

    engine::Object* trail = engine::Object::create(TRAIL, blob);
    auto* line = trail->addComponent<engine::LineRenderer>();
    line->setSortingOrder(kTrailSortingOrder);
    // The width follows the picture and not the collider: a picture 0.6 wide gets a trail that
    // starts at 0.33.
    trail->addComponent<BlobTrail>()->SetLook(FamilyColor(family), size * kTrailWidth);
    blob->addComponent<BlobFeedbacks>();

    blob->setActive(true);
    return blob;
}

engine::Object* BlobTemplate::BuildFx(BlobFamily family, int level, engine::Object* parent) {
    engine::Object* fx = engine::Object::create(FxName(family, level), parent);
    // Inactive until the settings are in, so the particle system does not wake with its defaults.
    fx->setActive(false);
    SetUpFx(*fx->addComponent<engine::ParticleSystem>(), family, level);
    // A finished effect is switched off and not destroyed, so its pool can hand it out again.
    fx->addComponent<FxLifetime>(FxLifetime::WhenDone::Deactivate);
    fx->setActive(true);
    return fx;
}

void BlobTemplate::Register(engine::Engine& engine, const GameDatabase& database) {
    BlobLayers::Register(engine);
    for (int f = 0; f < kBlobFamilyCount; ++f) {
        // The cast relies on the families being numbered from 0 without gaps.
        const auto family = static_cast<BlobFamily>(f);
        // The factory holds the shared data, which keeps it alive as long as the template is
        // registered. A level the database has no data for gets no blob template.
        for (int level = kMinBlobLevel; level <= kMaxBlobLevel; ++level)
            if (std::shared_ptr<BlobData> data = database.Blob(family, level))
                engine.templates().add(Name(family, level),
                                       [data](engine::Object* parent) { return Build(data, parent); });
        // Starts at 0 to include the impact effect, and does not depend on the database.
        for (int level = 0; level <= kMaxBlobLevel; ++level)
            engine.templates().add(FxName(family, level), [family, level](engine::Object* parent) {
                // Family and level are captured by value, because the factory runs long after
                // these loops have ended.
                return BuildFx(family, level, parent);
            });
    }
}

std::vector<BlobFamilyPools> BlobTemplate::Pools() {
    std::vector<BlobFamilyPools> pools;
    for (int f = 0; f < kBlobFamilyCount; ++f) {
        BlobFamilyPools record;
        record.BlobFamily = static_cast<BlobFamily>(f);
        // Pool sizes are indexed from 0: level 1 gets 6 instances, level 2 gets 4 and level 3 gets
        // 2, which makes 12 blobs per family.
        for (int level = kMinBlobLevel; level <= kMaxBlobLevel; ++level)
            record.BlobLevelPools.push_back({level, Name(record.BlobFamily, level), kPoolSizes[level - 1]});
        pools.push_back(std::move(record));
    }
    return pools;
}

std::vector<FxFamilyPools> BlobTemplate::FxPools() {
    std::vector<FxFamilyPools> pools;
    for (int f = 0; f < kBlobFamilyCount; ++f) {
        FxFamilyPools record;
        record.FxFamily = static_cast<BlobFamily>(f);
        // Must cover the same levels as Register, with 0 for impacts: four pools of 2, so 8
        // effects per family.
        for (int level = 0; level <= kMaxBlobLevel; ++level)
            record.FxLevelPools.push_back({level, FxName(record.FxFamily, level), kFxPoolSize});
        pools.push_back(std::move(record));
    }
    return pools;
}

}  // namespace Game
