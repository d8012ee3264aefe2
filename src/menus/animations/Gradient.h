#pragma once
#include <vector>

#include "engine/render/Color.h"

namespace BrannicTools::Menus::Animations {

// Colour over [0, 1] from colour keys and alpha keys, blended linearly between neighbouring keys and held
// beyond the first and last. Without alpha keys the colour keys' own alphas are used.
class Gradient {
  public:
    struct ColorKey {
        float time = 0.f;
        engine::Color color;
    };
    struct AlphaKey {
        float time = 0.f;
        float alpha = 1.f;
    };

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;

    // White when there are no colour keys.
    engine::Color Evaluate(float time) const;
};

}  // namespace BrannicTools::Menus::Animations
