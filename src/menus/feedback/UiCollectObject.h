#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace BrannicTools::Menus::Animations {

// One of the small images a collect effect sends flying. MoveEnd runs when it arrives, before it goes back to
// the pool.
class UiCollectObject : public engine::Component {
  public:
    std::function<void()> MoveEnd;

    // Its own image, or else the first among its descendants (null when it has none).
    engine::Image* Image();

  private:
    engine::Ref<engine::Image> _image;
    bool _cached = false;
};

}  // namespace BrannicTools::Menus::Animations
