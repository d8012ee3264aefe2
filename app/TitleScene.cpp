/*
 * Builds a title scene from a handful of engine renderers, with its body mesh made in code and no
 * art files named here. Register ties Populate to the scene's name, and Populate then creates the
 * camera and a root object that holds the rest. Small helpers make the discs, eyes and enemy mesh,
 * and the sorting orders set here layer the sprites, line and motes. The title text is not an
 * object: drawTitle runs as an overlay pass whose lifetime is the root's.
 */
#include "app/TitleScene.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"

namespace app {
namespace {

constexpr engine::Color kBackground = engine::Color::fromHex(0x1b1f3aff);
constexpr float kPi = 3.14159265f;

engine::Object* makeObject(const char* name, engine::Object* parent, glm::vec3 position) {
    engine::Object* o = engine::Object::create(name, parent);
    o->transform().setLocalPosition(position);
    return o;
}

engine::SpriteRenderer* makeDisc(const char* name, engine::Object* parent, glm::vec3 position, float size,
                                 engine::Color color, int order) {
    auto* sprite = makeObject(name, parent, position)
                       ->addComponent<engine::SpriteRenderer>(engine::TextureCache::CIRCLE);
    sprite->setSize({size, size});
    sprite->setColor(color);
    sprite->setSortingOrder(order);
    return sprite;
}

// Two eyes looking up, so the blobs and the enemy read as creatures at a glance.
void addEyes(engine::Object* body, float spacing, float size, int order) {
    for (float side : {-1.f, 1.f}) {
        const glm::vec3 at(side * spacing, size * 0.3f, 0.f);
        makeDisc("eye", body, at, size, engine::Color::white(), order);
        // The pupil is half the eye's size and sits higher by 0.15 of it, so it stays inside the
        // white: 0.15 + 0.25 is below the eye's radius of 0.5. It needs the next order up to draw
        // on top.
        makeDisc("pupil", body, at + glm::vec3(0.f, size * 0.15f, 0.f), size * 0.5f,
                 engine::Color::fromHex(0x15152aff), order + 1);
    }
}

// A round body with a gently lumpy outline, as a fan of triangles around its centre.
engine::Mesh enemyBody(float radius) {
    engine::Mesh mesh;
    constexpr int kRim = 40;
    mesh.vertices.push_back({0.f, 0.f, 0.f});
    mesh.uvs.push_back({0.5f, 0.5f});
    for (int i = 0; i < kRim; ++i) {
        const float a = 2.f * kPi * static_cast<float>(i) / kRim;
        // Two waves with whole numbers of bumps, five and three, so the outline meets itself after
        // a full turn. The radius stays within 9% of the given one; at angle 0 it is 1.7 * 1.03 =
        // 1.751.
        const float r = radius * (1.f + 0.06f * std::sin(5.f * a) + 0.03f * std::cos(3.f * a));
        mesh.vertices.push_back({std::cos(a) * r, std::sin(a) * r, 0.f});
        mesh.uvs.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        // Vertex 0 is the centre and the rim takes 1 to 40. The modulo closes the fan: the last
        // triangle, i = 39, is 0, 40, 1.
        mesh.triangles.insert(mesh.triangles.end(), {0, 1 + i, 1 + (i + 1) % kRim});
    }
    mesh.recalculateNormals();
    return mesh;
}

void drawTitle(engine::RenderContext& context) {
    engine::TextStyle style;
    style.font = engine::FontStyle::Bold;
    // Text is 15% of the screen width, 162 at a width of 1080, and at least 12. Multiplying before
    // dividing matters, as 3 / 20 alone is 0 in integers.
    style.size = std::max(12, context.width() * 3 / 20);
    const glm::vec2 at(static_cast<float>(context.width()) * 0.5f,
                       static_cast<float>(context.height()) * 0.14f);
    const float shadow = static_cast<float>(style.size) * 0.06f;
    style.color = engine::Color(0.f, 0.f, 0.f, 0.35f);
    // The shadow goes first, so the white text covers all but its offset edge.
    context.drawText("Blobsiege", style, at + glm::vec2(shadow, shadow), {0.5f, 0.5f});
    style.color = engine::Color::white();
    context.drawText("Blobsiege", style, at, {0.5f, 0.5f});
}

}  // namespace

void TitleScene::Register(engine::Engine& engine) {
    engine.scenes().registerScene(kName, &TitleScene::Populate);
}

void TitleScene::Populate(engine::Scene& /*scene*/) {
    engine::Object* cameraObject = makeObject("Main Camera", nullptr, {0.f, 0.f, -10.f});
    cameraObject->setTag(engine::Camera::MAIN_CAMERA_TAG);
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->setOrthographic(true);
    camera->setOrthographicSize(5.f);
    camera->setBackgroundColor(kBackground);

    engine::Object* root = makeObject("Title", nullptr, {0.f, 0.f, 0.f});
    auto* glow = makeObject("Glow", root, {0.f, 1.2f, 0.f})
                     ->addComponent<engine::SpriteRenderer>(engine::TextureCache::SOFT_DOT);
    glow->setSize({9.f, 9.f});
    glow->setColor({0.35f, 0.4f, 0.85f, 0.45f});
    glow->setSortingOrder(-10);

    engine::Object* enemy = makeObject("Enemy", root, {0.f, 1.2f, 0.f});
    auto* body = enemy->addComponent<engine::MeshRenderer>();
    body->setMesh(enemyBody(1.7f));
    body->material().setColor(engine::Color::fromHex(0x9a5ad8ff));
    addEyes(enemy, 0.55f, 0.7f, 1);

    const engine::Color families[] = {engine::Color::fromHex(0xff6a3dff), engine::Color::fromHex(0x3da5ffff),
                                      engine::Color::fromHex(0x5fd35bff), engine::Color::fromHex(0xffd93dff)};
    for (int i = 0; i < 4; ++i) {
        const float x = -2.1f + 1.4f * static_cast<float>(i);
        // The two inner blobs sit 0.3 lower, which bends the row into a shallow arc; x runs -2.1,
        // -0.7, 0.7, 2.1.
        const float y = (i == 1 || i == 2) ? -3.9f : -3.6f;
        engine::SpriteRenderer* blob = makeDisc("Blob", root, {x, y, 0.f}, 0.9f, families[i], 0);
        addEyes(&blob->object(), 0.17f, 0.24f, 1);
    }

    auto* aim = makeObject("Aim", root, {0.f, 0.f, 0.f})->addComponent<engine::LineRenderer>();
    // Starts at x = -0.7, just above the second blob, whose top is at -3.9 + 0.45 = -3.45, and
    // leads up towards the enemy. Moving that blob means moving this line.
    aim->setPositions({{-0.7f, -3.2f, 0.f}, {-0.55f, -1.6f, 0.f}, {-0.3f, -0.7f, 0.f}});
    aim->setDotSpacing(0.32f);
    aim->setWidth(0.14f, 0.08f);
    aim->setColor({1.f, 1.f, 1.f, 0.85f}, {1.f, 1.f, 1.f, 0.3f});
    aim->setSortingOrder(2);

    auto* motes = makeObject("Motes", root, {0.f, -5.5f, 0.f})->addComponent<engine::ParticleSystem>();
    engine::ParticleEmitter::Settings& fx = motes->settings();
    fx.looping = true;
    fx.duration = 4.f;
    fx.rateOverTime = 5.f;
    // The burst at time 0 fills the air at once. At 5 a second with lives of 4 to 7 seconds, the
    // steady rate alone would take seconds to build up its 20 to 35 motes.
    fx.bursts = {{0.f, 12}};
    fx.lifetimeMin = 4.f;
    fx.lifetimeMax = 7.f;
    fx.speedMin = 0.4f;
    fx.speedMax = 1.1f;
    fx.shapeRadius = 3.5f;
    fx.spreadDegrees = 30.f;
    fx.startSize = 0.22f;
    fx.endSize = 0.06f;
    fx.startColor = {1.f, 1.f, 1.f, 0.45f};
    fx.endColor = {0.7f, 0.8f, 1.f, 0.f};
    motes->setSortingOrder(-5);

    // The title is screen text rather than a sprite: it keeps its size and sharpness on any window.
    engine::Engine& engine = root->engine();
    // Without a render system the scene is still built, just without its title text.
    if (auto* system = engine.services().get<engine::RenderSystem>())
        system->addOverlayPass(0, root->lifetime(), drawTitle);
}

}  // namespace app
