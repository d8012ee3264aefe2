#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game::UI {

// The home screen's reminder of the meta game: how full the capsule gauge is, as a bar and as wins out of
// the three a capsule takes. Read from the save each time it appears; the victory screen does the filling.
class CapsuleGauge : public engine::Cloneable<CapsuleGauge> {
  public:
    // Wins that fill the gauge (each adds the victory screen's step).
    static constexpr int kWinsPerCapsule = 3;

    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::Text> _countText;

    void Refresh();

    void OnEnable() override { Refresh(); }
};

}  // namespace Game::UI
