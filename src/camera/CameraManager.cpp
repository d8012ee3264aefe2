/*
 * Keeps a registry of managed cameras, moves the view from one to another and shakes it. Cameras
 * are stored under a hash of scene and object name, and each Transition overload ends in the one
 * that takes an asset, which replaces any running transition. Shakes follow a frame cycle:
 * ApplyShakes offsets the camera at the end of a frame and RestoreView puts it back before the
 * next updates. The two share the saved position, rotation and _shaken flag, so they must stay
 * paired.
 */
#include "camera/CameraManager.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace BrannicTools::CameraManager {

int CameraManager::KeyOf(const std::string& sceneName, const std::string& objectName) {
    // FNV-1a: stable across runs and builds.
    std::uint32_t h = 2166136261u;
    // Scene first, then object: registering and looking up must use the same order or the keys
    // differ.
    for (const std::string* s : {&sceneName, &objectName})
        for (unsigned char c : *s) {
            h ^= c;
            // The product is meant to wrap at 32 bits. The result may be negative as an int; two
            // empty names give -2128831035.
            h *= 16777619u;
        }
    return static_cast<int>(h);
}

void CameraManager::Awake() {
    Core::Singleton<CameraManager>::Awake();
    // A second manager that is not the instance stops here, so it adds no frame callbacks and
    // shakes are not applied twice.
    if (Instance() != this) return;
    FindCameras();
    // After every other late update, and undone before the next frame's updates, so game code
    // always sees the unshaken camera.
    engine().endOfFrame.add(lifetime(), [this] { ApplyShakes(); });
    engine().beforeUpdate.add(lifetime(), [this] { RestoreView(); });
}

void CameraManager::Start() {
    FindCameras();
}

// Fills only references that are still empty, so Start can pick up a component that was not there
// during Awake.
void CameraManager::FindCameras() {
    if (!_camera) _camera = getComponent<engine::Camera>();
    if (!_brain) _brain = getComponent<engine::CameraBrain>();
}

void CameraManager::OnDestroy() {
    if (Instance() == this) {
        if (_currentTransition) _currentTransition->Kill(false);
        _currentTransition.reset();
    }
    Core::Singleton<CameraManager>::OnDestroy();
}

ManagedCamera* CameraManager::GetManagedCamera(const std::string& cameraName) const {
    engine::Scene* active = engine().scenes().activeScene();
    // Only cameras registered under the active scene's name can be found; with no active scene the
    // name is empty.
    const int key = KeyOf(active ? active->name() : "", cameraName);
    auto it = _managedCameras.find(key);
    if (it == _managedCameras.end() || !it->second) {
        engine::Log::error("Unable to find camera " + cameraName + "!");
        return nullptr;
    }
    return it->second.get();
}

void CameraManager::AddManagedCamera(ManagedCamera* camera) {
    // A later camera with the same key replaces the earlier one.
    if (camera) _managedCameras[camera->RegistryKey()] = camera;
}

void CameraManager::RemoveManagedCamera(ManagedCamera* camera) {
    if (!camera) return;
    auto it = _managedCameras.find(camera->RegistryKey());
    // If camera B has replaced A under the same key, removing A must leave B registered. An entry
    // whose camera is already destroyed is erased as well.
    if (it != _managedCameras.end() && (it->second.get() == camera || !it->second)) _managedCameras.erase(it);
    if (_current.get() == camera) _current.reset();
}

void CameraManager::Transition(ManagedCamera* camera, const std::shared_ptr<TransitionAsset>& transition,
                               std::function<void()> callback) {
    // Asking for the current camera again does nothing: a running transition goes on and the new
    // callback is not called.
    if (camera && camera == _current.get()) return;
    if (_currentTransition) _currentTransition->Kill(false);
    // Plays a copy, so an asset shared by several callers keeps its authored state. Without an
    // asset the default settings are used.
    auto copy = std::make_shared<TransitionAsset>(transition ? *transition : TransitionAsset{});
    copy->_self = copy;
    // The copy took over these run-time fields too, so they are cleared before it plays.
    copy->_routine = {};
    copy->_callback = {};
    _currentTransition = copy;
    ManagedCamera* out = _current.get();
    // Changed after the outgoing camera is read but before Play, so code that Play calls already
    // sees the new camera as current.
    _current = camera;
    copy->Play(out, camera, std::move(callback));
}

void CameraManager::Transition(ManagedCamera* camera, float duration, std::function<void()> callback) {
    Transition(camera, TransitionAsset::Create(duration, TransitionAsset::Style::EaseInOut),
               std::move(callback));
}

void CameraManager::Transition(ManagedCamera* camera, float duration, TransitionAsset::Style style,
                               std::function<void()> callback) {
    Transition(camera, TransitionAsset::Create(duration, style), std::move(callback));
}

void CameraManager::Transition(ManagedCamera* camera, float duration, const engine::AnimationCurve& curve,
                               std::function<void()> callback) {
    Transition(camera, TransitionAsset::Create(duration, curve), std::move(callback));
}

float CameraManager::DurationFromSpeed(ManagedCamera* camera, float speed, float maxDuration) const {
    // Returning 0 also avoids dividing by a zero speed. Otherwise 12 units at speed 4 take 3
    // seconds, or 2 if maxDuration is 2.
    if (!camera || speed <= 0.f) return 0.f;
    const float distance = glm::distance(camera->transform().position(), transform().position());
    return std::min(distance / speed, maxDuration);
}

void CameraManager::TransitionBySpeed(ManagedCamera* camera, float speed, std::function<void()> callback,
                                      float maxDuration) {
    Transition(camera, DurationFromSpeed(camera, speed, maxDuration), std::move(callback));
}

void CameraManager::TransitionBySpeed(ManagedCamera* camera, float speed, TransitionAsset::Style style,
                                      std::function<void()> callback, float maxDuration) {
    Transition(camera, DurationFromSpeed(camera, speed, maxDuration), style, std::move(callback));
}

void CameraManager::UpdateCurrentTransitionDuration(float duration,
                                                    TransitionAsset::UpdateDurationTypes type) {
    TransitionAsset::UpdateDuration(duration, type);
}

void CameraManager::ShakePlay(const std::shared_ptr<Shake>& shake) {
    if (!shake) return;
    // Each call plays its own copy, so one shake can run several times at once, each with its own
    // progress.
    auto copy = std::make_shared<Shake>(*shake);
    copy->Initialize();
    _shakes.push_back(copy);
}

void CameraManager::ShakePlay(Shake::SmoothTypes smooth, Shake::NoiseTypes noise, glm::vec3 moveExtent,
                              glm::vec3 rotateExtent, float speed) {
    ShakePlay(Shake::Create(smooth, noise, moveExtent, rotateExtent, speed));
}

void CameraManager::ShakePlay(Shake::SmoothTypes smooth, Shake::NoiseTypes noise, glm::vec3 moveExtent,
                              glm::vec3 rotateExtent, float speed, float duration) {
    ShakePlay(Shake::Create(smooth, noise, moveExtent, rotateExtent, speed, duration));
}

void CameraManager::ShakeStopAll(bool immediate) {
    // The shakes stay in the list; ApplyShakes removes each one once it reports that it is done.
    for (auto& s : _shakes) s->Stop(immediate);
}

void CameraManager::ApplyShakes() {
    if (_shakes.empty() || !_camera) return;
    glm::mat4 m(1.f);
    // Walks from newest to oldest, so shakes 1, 2, 3 give M3 × M2 × M1 and the oldest acts on the
    // view first.
    for (auto it = _shakes.rbegin(); it != _shakes.rend(); ++it) m = m * (*it)->ComputeMatrix();
    // Removal comes after the matrices are computed, because a shake may finish during that step.
    // If none is left, the camera is not touched this frame.
    std::erase_if(_shakes, [](const std::shared_ptr<Shake>& s) { return s->IsDone(); });
    if (_shakes.empty()) return;  // the view returns to normal
    // The view becomes M × V: in world terms the camera sits at C × M⁻¹.
    engine::Transform& t = _camera->transform();
    // Saved before the camera is moved, because RestoreView needs the unshaken values.
    _unshakenPosition = t.position();
    _unshakenRotation = t.rotation();
    _shaken = true;
    const glm::mat4 c = glm::translate(glm::mat4(1.f), _unshakenPosition) * glm::mat4_cast(_unshakenRotation);
    // If M shifts the view by 1 along x, an unrotated camera at x = 5 moves to x = 4.
    const glm::mat4 shaken = c * glm::inverse(m);
    t.setPosition(glm::vec3(shaken[3]));
    // The upper 3×3 part is read as a pure rotation, so the shake matrices must not contain scale.
    t.setRotation(glm::quat_cast(glm::mat3(shaken)));
}

void CameraManager::RestoreView() {
    // Without the flag, a frame with no shake would overwrite the camera's new position with an
    // old saved one.
    if (!_shaken || !_camera) return;
    _shaken = false;
    _camera->transform().setPosition(_unshakenPosition);
    _camera->transform().setRotation(_unshakenRotation);
}

}  // namespace BrannicTools::CameraManager
