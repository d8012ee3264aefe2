#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace Game {

// The camera of the capsule area. The capsule screen draws its canvas through it and places the new-family
// badge with it; the opening transition switches the view to it and the ready step switches it off again.
class CapsuleCamera : public engine::Cloneable<CapsuleCamera> {
  public:
    // The first one activated; null once it is gone. A reloaded game scene makes a new one while the old
    // one waits for the end of the frame to be destroyed: from its unload on the old one no longer counts.
    static CapsuleCamera* Instance();

    // The camera on this object.
    engine::Camera* Camera() const;

    // Switches the capsule view on or off. It draws after the play view and covers the whole screen, so the
    // play view needs no switching: the game scene behind keeps its cameras as they are.
    static void SetViewShown(bool shown);

    void OnEnable() override;
    void OnDestroy() override;

  private:
    static inline engine::Ref<CapsuleCamera> _instance;
};

}  // namespace Game
