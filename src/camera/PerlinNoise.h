#pragma once

namespace BrannicTools::CameraManager {

// Classic 2D gradient noise in [0, 1] with the usual fixed permutation, so shakes are the same
// on every run.
struct PerlinNoise {
    static float Sample(float x, float y);
};

}  // namespace BrannicTools::CameraManager
