#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace BrannicTools::Menus {

// The camera that draws the camera-rendered menu canvases over the game view. It is stacked on the game's
// base camera: as an overlay it clears nothing and draws right after the camera it is stacked on. The newest
// one wins: creating a second destroys the first one's object.
class ScreenSpaceCamera : public engine::Cloneable<ScreenSpaceCamera> {
  public:
    enum class RenderType { Base = 0, Overlay = 1 };

    static ScreenSpaceCamera* Instance() { return _instance.get(); }

    engine::Camera* Camera();
    RenderType GetRenderType() const { return _renderType; }
    // Overlay: draws over what the cameras before it left. Base: clears its rectangle first.
    void SetOverlay();
    void SetBase();

    // The camera whose stack holds this one; null until stacked.
    engine::Camera* StackedOn() const { return _stackedOn.get(); }
    // Appends this camera to base's stack: it then draws right after base.
    void StackOn(engine::Camera& base);
    // Whether a camera is the bottom of a stack (it clears its rectangle, and is no stacked overlay).
    static bool IsBaseCamera(const engine::Camera& camera);

    void Awake() override;
    void OnDestroy() override;

  private:
    static inline engine::Ref<ScreenSpaceCamera> _instance;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Camera> _stackedOn;
    RenderType _renderType = RenderType::Base;
};

}  // namespace BrannicTools::Menus
