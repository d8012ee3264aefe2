/*
 * Holds the set of virtual cameras, the current one, the transition between cameras and the list
 * of shakes. A ManagedCamera adds itself here when it is first enabled, and its Transition calls
 * come back to this class, whose overloads take a ready transition, a duration or a speed. A
 * playing Transition uses this component twice: it writes its blend settings to Brain() and runs
 * its wait as a routine here. The shake functions and their list are static, so callers need no
 * instance at hand.
 */
#pragma once
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "camera/ManagedCamera.h"
#include "camera/Shake.h"
#include "camera/Transition.h"
#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace engine {
// Forward declarations are enough for the pointers and Ref members below; a file that uses members
// of the brain includes its header itself, as Transition.cpp does.
class Camera;
class CameraBrain;
}  // namespace engine

namespace BrannicTools::CameraManager {

// Keeps the registry of named virtual cameras, switches between them with timed blends that
// report their end, and overlays shakes on the real camera. Lives on the real camera's object.
class CameraManager : public Core::Singleton<CameraManager> {
  public:
    // Fallback for a ManagedCamera without a defaultTransition of its own; left at its defaults it
    // lasts 0.5 seconds with an EaseInOut blend.
    std::shared_ptr<TransitionAsset> defaultTransition = std::make_shared<TransitionAsset>();

    engine::Camera* Camera() const { return _camera.get(); }
    // Can be null, so Transition checks it before it writes a blend or changes the timing of one.
    engine::CameraBrain* Brain() const { return _brain.get(); }
    const std::shared_ptr<TransitionAsset>& DefaultTransition() const { return defaultTransition; }
    ManagedCamera* CurrentManagedCamera() const { return _current.get(); }
    const std::map<int, engine::Ref<ManagedCamera>>& ManagedCameras() const { return _managedCameras; }

    ManagedCamera* GetManagedCamera(const std::string& cameraName) const;
    // ManagedCamera::OnEnable calls this after storing the key that RegistryKey() returns.
    void AddManagedCamera(ManagedCamera* camera);
    void RemoveManagedCamera(ManagedCamera* camera);

    void Transition(ManagedCamera* camera, const std::shared_ptr<TransitionAsset>& transition,
                    std::function<void()> callback = {});
    void Transition(ManagedCamera* camera, float duration, std::function<void()> callback = {});
    void Transition(ManagedCamera* camera, float duration, TransitionAsset::Style style,
                    std::function<void()> callback = {});
    void Transition(ManagedCamera* camera, float duration, const engine::AnimationCurve& curve,
                    std::function<void()> callback = {});
    void TransitionBySpeed(ManagedCamera* camera, float speed, std::function<void()> callback = {},
                           float maxDuration = std::numeric_limits<float>::infinity());
    void TransitionBySpeed(ManagedCamera* camera, float speed, TransitionAsset::Style style,
                           std::function<void()> callback = {},
                           float maxDuration = std::numeric_limits<float>::infinity());
    float DurationFromSpeed(ManagedCamera* camera, float speed,
                            float maxDuration = std::numeric_limits<float>::infinity()) const;

    static void UpdateCurrentTransitionDuration(float duration, TransitionAsset::UpdateDurationTypes type);

    static void ShakePlay(const std::shared_ptr<Shake>& shake);
    static void ShakePlay(Shake::SmoothTypes smooth, Shake::NoiseTypes noise, glm::vec3 moveExtent,
                          glm::vec3 rotateExtent, float speed);
    static void ShakePlay(Shake::SmoothTypes smooth, Shake::NoiseTypes noise, glm::vec3 moveExtent,
                          glm::vec3 rotateExtent, float speed, float duration);
    static void ShakeStopAll(bool immediate);
    static const std::vector<std::shared_ptr<Shake>>& Shakes() { return _shakes; }

    // The registry key of a camera object in a scene.
    static int KeyOf(const std::string& sceneName, const std::string& objectName);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void FindCameras();
    void ApplyShakes();
    void RestoreView();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::CameraBrain> _brain;
    engine::Ref<ManagedCamera> _current;
    // Holds one camera per key: two objects whose scene and object names give the same key cannot
    // both be in it.
    std::map<int, engine::Ref<ManagedCamera>> _managedCameras;
    std::shared_ptr<TransitionAsset> _currentTransition;
    // The pose the camera had before this frame's shake was laid over it.
    bool _shaken = false;
    glm::vec3 _unshakenPosition{0.f};
    // glm::quat takes w first, so this is the identity rotation.
    glm::quat _unshakenRotation{1.f, 0.f, 0.f, 0.f};

    // Being static, the list outlasts any one manager instance.
    static inline std::vector<std::shared_ptr<Shake>> _shakes;
};

}  // namespace BrannicTools::CameraManager
