#pragma once
#include <functional>
#include <limits>
#include <memory>

#include "camera/Transition.h"
#include "engine/core/Component.h"

namespace engine {
class VirtualCamera;
}

namespace BrannicTools::CameraManager {

// Inside classes that have Transition(...) operations the type needs another name.
using TransitionAsset = Transition;

// A named virtual camera the camera manager can switch to. It registers itself on activation
// and decides whether its object stays active while another camera is current.
class ManagedCamera : public engine::Component {
  public:
    std::shared_ptr<TransitionAsset> defaultTransition;
    bool stayActivate = false;
    bool setCurrentAtAwake = false;

    void OnEnable() override;
    void OnDestroy() override;

    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    // Finds the wrapped virtual camera on the same object.
    virtual void Reset();

    void Activate(bool awake);
    void Deactivate();
    bool IsActivated() const { return _activate; }

    void Transition(std::function<void()> callback = {});
    void Transition(const std::shared_ptr<TransitionAsset>& transition, std::function<void()> callback = {});
    void Transition(float duration, std::function<void()> callback = {});
    void Transition(float duration, TransitionAsset::Style style, std::function<void()> callback = {});
    void Transition(float duration, const engine::AnimationCurve& curve, std::function<void()> callback = {});
    void TransitionBySpeed(float speed, std::function<void()> callback = {},
                           float maxDuration = std::numeric_limits<float>::infinity());

    engine::VirtualCamera* VirtualCamera();
    void SetPriority(int priority);
    int RegistryKey() const { return _key; }

  private:
    engine::VirtualCamera* _virtualCamera = nullptr;
    bool _activate = true;
    bool _registered = false;
    int _key = 0;
};

// The variants differ only in the kind of rig they wrap; this engine has one rig kind.
class ManagedVirtualCamera : public ManagedCamera {};
class ManagedBlendListCamera : public ManagedCamera {};
class ManagedClearShotCamera : public ManagedCamera {};
class ManagedFreeLookCamera : public ManagedCamera {};
class ManagedMixingCamera : public ManagedCamera {};
class ManagedStateDrivenCamera : public ManagedCamera {};

}  // namespace BrannicTools::CameraManager
