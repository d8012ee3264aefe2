#include "game/enemy/CraterTemplates.h"

#include <array>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/ArtCatalog.h"
#include "game/data/DataEnumNames.h"
#include "game/enemy/DecalProjector.h"
#include "game/enemy/Digger.h"

namespace Game {
namespace {

constexpr float kTwoPi = 6.28318530718f;
// Two merging blobs meet about two blob radii outside the body they rest on, and the crater is centred there:
// it must reach well past that gap to bite into the body at all. A first-level merge stays modest: larger
// ones let the stray merges of a crowded body (blobs pushed into each other, one chain after another) win a
// level for someone not aiming; merges of blobs a player has built up bite clearly harder.
constexpr std::array<float, kMaxBlobLevel> kLevelRadius{1.1f, 1.55f, 1.8f};

// How each family's explosion bites: overall size, number of outline points, spikes (a second,
// sharper harmonic) and irregularity.
struct CraterStyle {
    float size;
    int points;
    int lobes;
    float lobeDepth;
    float noise;
};

CraterStyle StyleOf(BlobFamily family) {
    switch (family) {
        case BlobFamily::Fire:
            return {1.00f, 18, 7, 0.10f, 0.08f};
        case BlobFamily::Water:
            return {0.95f, 20, 3, 0.05f, 0.03f};
        case BlobFamily::Ice:
            return {1.05f, 10, 5, 0.12f, 0.06f};
        case BlobFamily::Plant:
            return {0.95f, 20, 5, 0.14f, 0.04f};
        case BlobFamily::Electric:
            return {0.90f, 24, 8, 0.22f, 0.05f};
        case BlobFamily::Spectral:
            return {1.00f, 20, 2, 0.06f, 0.02f};
        case BlobFamily::Rock:
            return {0.90f, 14, 4, 0.08f, 0.14f};
        case BlobFamily::Bomb:
            return {1.20f, 22, 0, 0.00f, 0.04f};
    }
    return {1.f, 16, 0, 0.f, 0.05f};
}

// A small deterministic noise per point, so every crater of a kind has the same outline.
float Noise(std::uint32_t seed) {
    seed = (seed ^ 61u) ^ (seed >> 16);
    seed *= 9u;
    seed ^= seed >> 4;
    seed *= 0x27d4eb2du;
    seed ^= seed >> 15;
    return static_cast<float>(seed & 0xffffu) / 65535.f * 2.f - 1.f;
}

int ClampLevel(int level) {
    return level < kMinBlobLevel ? kMinBlobLevel : (level > kMaxBlobLevel ? kMaxBlobLevel : level);
}

}  // namespace

std::string CraterTemplates::TemplateName(BlobFamily family, int level) {
    return "Crater_" + std::string(DataEnumNames::Name(family)) + "_" + std::to_string(level);
}

float CraterTemplates::Radius(BlobFamily family, int level) {
    return kLevelRadius[static_cast<std::size_t>(ClampLevel(level) - 1)] * StyleOf(family).size;
}

std::vector<glm::vec2> CraterTemplates::CutShape(BlobFamily family, int level) {
    const CraterStyle style = StyleOf(family);
    const float radius = Radius(family, level);
    const int points = style.points + 2 * (ClampLevel(level) - 1);
    std::vector<glm::vec2> shape;
    shape.reserve(static_cast<std::size_t>(points));
    const auto seed = static_cast<std::uint32_t>(static_cast<int>(family) * 97 + level * 13);
    for (int i = 0; i < points; ++i) {
        const float t = kTwoPi * static_cast<float>(i) / static_cast<float>(points);
        const float lobe =
            style.lobes > 0 ? style.lobeDepth * std::cos(static_cast<float>(style.lobes) * t) : 0.f;
        const float r =
            radius * (1.f + lobe + style.noise * Noise(seed * 131u + static_cast<std::uint32_t>(i)));
        shape.emplace_back(r * std::cos(t), r * std::sin(t));
    }
    return shape;
}

std::vector<DiggersBlobFamily> CraterTemplates::Pools() {
    std::vector<DiggersBlobFamily> pools;
    for (int f = 0; f < kBlobFamilyCount; ++f) {
        DiggersBlobFamily family;
        family.BlobFamily = static_cast<BlobFamily>(f);
        for (int level = kMinBlobLevel; level <= kMaxBlobLevel; ++level)
            family.DiggersBlobLevel.push_back({level, TemplateName(family.BlobFamily, level)});
        pools.push_back(std::move(family));
    }
    return pools;
}

engine::Object* CraterTemplates::Build(BlobFamily family, int level, engine::Object* parent) {
    engine::Object* crater = engine::Object::create(TemplateName(family, level), parent);
    // Built inactive so that its parts wake together, each finding the others.
    crater->setActive(false);
    auto* renderer = crater->addComponent<engine::MeshRenderer>();
    renderer->setSortingOrder(kDecalSortingOrder);
    auto material = std::make_shared<engine::Material>("Crater");
    material->setMainTexture(ArtCatalog::Crater(family, level));
    renderer->setSharedMaterial(std::move(material));
    crater->addComponent<DecalProjector>()->SetSize(kDecalSpan * Radius(family, level));
    crater->addComponent<Digger>()->SetCutShape(CutShape(family, level));
    crater->setActive(true);
    return crater;
}

void CraterTemplates::Register(engine::Engine& engine) {
    for (int f = 0; f < kBlobFamilyCount; ++f) {
        for (int level = kMinBlobLevel; level <= kMaxBlobLevel; ++level) {
            const auto family = static_cast<BlobFamily>(f);
            engine.templates().add(TemplateName(family, level), [family, level](engine::Object* parent) {
                return Build(family, level, parent);
            });
        }
    }
}

}  // namespace Game
