#pragma once

#include "engine/core/Component.h"

namespace BrannicFramework {

// Keeps its rectangle exactly over its canvas, whatever the parents in between do, so a cover or a
// backdrop never leaves a strip of the screen uncovered. Runs after everything else of the frame, just
// before the frame is drawn.
class FullScreenUi : public engine::Cloneable<FullScreenUi> {
  public:
    void LateUpdate() override;
    int executionOrder() const override { return 10000; }
};

}  // namespace BrannicFramework
