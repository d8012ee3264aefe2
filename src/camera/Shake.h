/*
 * Describes a shake by its strength per axis, noise, speed and easing, and evaluates it on demand.
 * Initialize must run before ComputeMatrix, since it sets the seeds and the start time that the
 * result depends on. A looping shake never reports IsDone until Stop turns it into a one-second
 * fade-out.
 */
#pragma once
#include <glm/glm.hpp>
#include <memory>

namespace BrannicTools::CameraManager {

// A procedural shake of the real camera's view.
class Shake {
  public:
    enum class SmoothTypes { Constant = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };
    enum class NoiseTypes { Perlin = 0, Sin = 1 };
    static constexpr float TransitionDuration = 1.0f;
    static constexpr float SeedRange = 1000.0f;

    SmoothTypes smooth = SmoothTypes::EaseOut;
    NoiseTypes noise = NoiseTypes::Perlin;
    // Greatest shift per axis, to either side; a zero vector skips the movement altogether.
    glm::vec3 moveExtent{0.f};
    glm::vec3 rotateExtent{0.f};
    float speed = 1.f;
    bool loop = false;
    // Length in seconds of a one-shot; for a loop, Initialize replaces it with a fade-in of one
    // second.
    float duration = 1.f;

    // Without a duration the shake loops; the overload with one makes a one-shot.
    static std::shared_ptr<Shake> Create(SmoothTypes smooth, NoiseTypes noise, glm::vec3 moveExtent,
                                         glm::vec3 rotateExtent, float speed);
    static std::shared_ptr<Shake> Create(SmoothTypes smooth, NoiseTypes noise, glm::vec3 moveExtent,
                                         glm::vec3 rotateExtent, float speed, float duration);
    static std::shared_ptr<Shake> Create(SmoothTypes smooth, NoiseTypes noise, glm::vec3 moveExtent,
                                         glm::vec3 rotateExtent, float speed, float duration, bool loop);

    void Play();
    void Initialize();
    void Stop(bool immediate);
    // The shake's transform in camera space at the current game time.
    glm::mat4 ComputeMatrix() const;
    bool IsDone() const;
    float Progress() const;

    glm::vec3 seed() const { return _seed; }

  private:
    static double Now();
    float Ease() const;
    glm::vec3 Adjusted(glm::vec3 extent) const;
    float NoiseOf(float n, float amplitude) const;

    glm::vec3 _seed{0.f};
    float _startTime = 0.f;
};

}  // namespace BrannicTools::CameraManager
