#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace Game {

// Keeps the level's backdrop covering the whole view of the main camera at the backdrop's depth, whatever the
// window's shape and whether the view is in perspective (home) or flat (play). The backdrop art keeps its
// proportions: the overflow is cropped, never stretched.
class BackdropFit : public engine::Cloneable<BackdropFit> {
  public:
    BackdropFit() = default;
    explicit BackdropFit(glm::vec2 artSize) : _artSize(artSize) {}

    // Runs after the camera rig has placed the camera for the frame.
    int executionOrder() const override { return 950; }
    void LateUpdate() override;

  private:
    glm::vec2 _artSize{9.f, 16.f};
};

}  // namespace Game
