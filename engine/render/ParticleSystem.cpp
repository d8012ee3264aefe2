/*
 * Ties a particle emitter to a scene object: the object's pose and the engine's clock and random
 * generator feed the simulation, and render() turns the live particles into camera-facing quads.
 * All quads go out in one draw with one texture, whose requested size suits the largest particle
 * at the nearest depth.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

// Only settings are copied, so the copy is not playing until OnEnable() or play() starts it.
ParticleSystem::ParticleSystem(const ParticleSystem& other) : Cloneable<ParticleSystem, Renderer>(other) {
    emitter_.settings() = other.settings();
}

void ParticleSystem::OnEnable() {
    if (settings().playOnAwake) emitter_.play();
}

void ParticleSystem::Update() {
    Time& time = engine().time();
    simulate(settings().useUnscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
}

void ParticleSystem::simulate(float dt) {
    emitter_.simulate(dt, transform().position(), transform().rotation(), engine().random());
}

void ParticleSystem::emit(int count) {
    emitter_.emit(count, transform().position(), transform().rotation(), engine().random());
}

void ParticleSystem::render(RenderContext& context, const CameraView& view) {
    const auto& particles = emitter_.particles();
    if (particles.empty()) return;
    const glm::vec3 right = view.right(), up = view.up();
    world_.clear();
    indices_.clear();
    float biggest = 0.f, nearest = view.farClip;
    for (const auto& p : particles) {
        const float r = emitter_.sizeOf(p) * 0.5f;
        const Color c = emitter_.colorOf(p);
        // The negated tests also skip NaN sizes and alphas.
        if (!(r > 0.f) || !(c.a > 0.f)) continue;
        const int base = static_cast<int>(world_.size());
        world_.push_back({p.position - right * r - up * r, c, {0.f, 0.f}});
        world_.push_back({p.position + right * r - up * r, c, {1.f, 0.f}});
        world_.push_back({p.position + right * r + up * r, c, {1.f, 1.f}});
        world_.push_back({p.position - right * r + up * r, c, {0.f, 1.f}});
        // Two triangles share the diagonal from corner 0 to corner 2; the second quad has base 4
        // and gives 4, 5, 6, 4, 6, 7.
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        biggest = std::max(biggest, r * 2.f);
        // The clamp keeps a particle at or behind the camera from passing a zero or negative depth
        // to pixelsPerUnit().
        nearest = std::min(nearest, std::max(view.toCamera(p.position).z, view.nearClip));
    }
    if (world_.empty()) return;
    std::shared_ptr<Texture> texture;
    if (context.textures() && !settings().texture.empty()) {
        // Size and depth may come from different particles, so this is an upper estimate; the cap
        // keeps the conversion to int in range.
        const int pixels = static_cast<int>(std::min(biggest * view.pixelsPerUnit(nearest), 1e5f));
        texture = context.textures()->get(settings().texture, pixels);
    }
    context.drawWorldTriangles(view, texture.get(), world_, indices_);
}

}  // namespace engine
