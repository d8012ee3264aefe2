/*
 * Computes a shake as a function of game time, with no state stepped from frame to frame.
 * Initialize fixes the start time and the seeds; ComputeMatrix then scales the extents by the
 * eased strength, multiplies them by noise and builds an offset and a rotation. Ease drives both
 * the strength and IsDone, so Stop ends a shake merely by rewriting its easing, duration and start
 * time.
 */
#include "camera/Shake.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "camera/CameraManager.h"
#include "camera/PerlinNoise.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace BrannicTools::CameraManager {

std::shared_ptr<Shake> Shake::Create(SmoothTypes smooth, NoiseTypes noise, glm::vec3 moveExtent,
                                     glm::vec3 rotateExtent, float speed, float duration, bool loop) {
    auto s = std::make_shared<Shake>();
    s->smooth = smooth;
    s->noise = noise;
    s->moveExtent = moveExtent;
    s->rotateExtent = rotateExtent;
    s->speed = speed;
    s->duration = duration;
    s->loop = loop;
    return s;
}

std::shared_ptr<Shake> Shake::Create(SmoothTypes smooth, NoiseTypes noise, glm::vec3 moveExtent,
                                     glm::vec3 rotateExtent, float speed) {
    return Create(smooth, noise, moveExtent, rotateExtent, speed, 0.f, true);
}

std::shared_ptr<Shake> Shake::Create(SmoothTypes smooth, NoiseTypes noise, glm::vec3 moveExtent,
                                     glm::vec3 rotateExtent, float speed, float duration) {
    return Create(smooth, noise, moveExtent, rotateExtent, speed, duration, false);
}

void Shake::Play() {
    // Initialize and Stop rewrite smooth, loop, duration and the start time, so a copy is played
    // and this object keeps its settings for the next Play.
    CameraManager::ShakePlay(std::make_shared<Shake>(*this));
}

double Shake::Now() {
    auto* e = engine::Engine::currentOrNull();
    return e ? e->time().time() : 0.0;
}

void Shake::Initialize() {
    _startTime = static_cast<float>(Now());
    if (auto* e = engine::Engine::currentOrNull()) {
        _seed = {e->random().range(0.f, SeedRange), e->random().range(0.f, SeedRange),
                 e->random().range(0.f, SeedRange)};
    }
    // A loop has no end to ease towards, so only the fade-in is kept, over one second: EaseInOut
    // becomes EaseIn, and EaseOut becomes Constant. The fade-out comes from Stop.
    if (loop) {
        duration = 1.f;
        if (smooth == SmoothTypes::EaseInOut)
            smooth = SmoothTypes::EaseIn;
        else if (smooth == SmoothTypes::EaseOut)
            smooth = SmoothTypes::Constant;
    }
}

float Shake::Ease() const {
    // Rises along a quarter sine from 0 to 1 and stays there: 1 second into a duration of 2, t is
    // 0.5 and the result about 0.71. A duration of zero or less counts as already finished.
    const float t = duration > 0.f ? static_cast<float>((Now() - _startTime) / duration) : 1.f;
    return std::sin(std::clamp(t, 0.f, 1.f) * glm::half_pi<float>());
}

glm::vec3 Shake::Adjusted(glm::vec3 extent) const {
    const float e = Ease();
    switch (smooth) {
        case SmoothTypes::Constant:
            return extent;
        case SmoothTypes::EaseIn:
            return extent * e;
        case SmoothTypes::EaseOut:
            return extent * (1.f - e);
        case SmoothTypes::EaseInOut:
            // The two halves meet at e = 0.5, a third of the way through the duration, so the
            // strength peaks at half the extent.
            return e < 0.5f ? extent * e : extent * (1.f - e);
    }
    return extent;
}

float Shake::NoiseOf(float n, float amplitude) const {
    // Maps a sample from [0, 1] to [-amplitude, amplitude]: 0.75 gives half the amplitude, 0.5
    // gives 0.
    if (noise == NoiseTypes::Perlin) return 2.f * amplitude * (PerlinNoise::Sample(n, n) - 0.5f);
    return amplitude * std::sin(n);
}

glm::mat4 Shake::ComputeMatrix() const {
    const float now = static_cast<float>(Now());
    // A separate seed per axis keeps the axes from moving in step; speed scales how fast the noise
    // is walked through.
    const glm::vec3 n{(now + _seed.x) * speed, (now + _seed.y) * speed, (now + _seed.z) * speed};
    glm::vec3 offset{0.f};
    if (moveExtent != glm::vec3(0.f)) {
        const glm::vec3 a = Adjusted(moveExtent);
        offset = {NoiseOf(n.x, a.x), NoiseOf(n.y, a.y), NoiseOf(n.z, a.z)};
    }
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    if (rotateExtent != glm::vec3(0.f)) {
        const glm::vec3 a = Adjusted(rotateExtent);
        rotation = engine::Transform::fromEuler({NoiseOf(n.x, a.x), NoiseOf(n.y, a.y), NoiseOf(n.z, a.z)});
    }
    // The rotation applies first and the offset after it, so the offset is not turned by the
    // rotation.
    return glm::translate(glm::mat4(1.f), offset) * glm::mat4_cast(rotation);
}

bool Shake::IsDone() const {
    return !loop && Ease() >= 1.f;
}
float Shake::Progress() const {
    return Ease();
}

void Shake::Stop(bool immediate) {
    // A one-shot of a second or less is left to run out by itself. This also keeps a second Stop
    // from restarting the fade.
    if (!loop && duration <= 1.f) return;
    loop = false;
    smooth = SmoothTypes::EaseOut;
    duration = 1.f;
    // Starting one second in the past puts Ease at 1 at once, so the strength is 0 and IsDone is
    // true.
    _startTime = static_cast<float>(Now()) - (immediate ? 1.f : 0.f);
}

}  // namespace BrannicTools::CameraManager
