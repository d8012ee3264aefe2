#pragma once

#include "core/SingletonAutoInitialize.h"
#include "engine/core/Event.h"

namespace BrannicTools::Core {

// Watches the screen's width/height ratio (a window can be resized, a tablet turned) and tells on the
// frame it changes. Created automatically before the first scene.
class Device : public SingletonAutoInitialize<Device> {
  public:
    float Ratio() const { return _ratio; }
    engine::Event<float> OnRatioChanged;

    void Awake() override;
    void Update() override;

    static const bool REGISTERED;

  private:
    float CurrentRatio() const;

    float _ratio = 0.f;
};

}  // namespace BrannicTools::Core
