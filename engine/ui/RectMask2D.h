#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips the drawing and the hit-testing of everything below it to its rectangle (the rectangle's bounds on
// screen when it is turned). Its own graphic, if any, is drawn unless told otherwise.
class RectMask2D : public Cloneable<RectMask2D> {
  public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void setShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

  private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
