#pragma once

namespace BrannicTools::Core {

struct MathX {
    // Maps value from [iMin, iMax] onto [fMin, fMax], clamped to the output range; a degenerate
    // input range maps everything onto fMin.
    static float Remap(float value, float iMin, float iMax, float fMin, float fMax);
};

}  // namespace BrannicTools::Core
