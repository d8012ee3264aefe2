/*
 * Rescales a number between ranges through a clamped 0 to 1 position; reversed ranges work too.
 */
#include "core/MathX.h"

#include <algorithm>

namespace BrannicTools::Core {

float MathX::Remap(float value, float iMin, float iMax, float fMin, float fMax) {
    float position = 0.f;
    if (iMin != iMax) position = std::clamp((value - iMin) / (iMax - iMin), 0.f, 1.f);
    return fMin + (fMax - fMin) * position;
}

}  // namespace BrannicTools::Core
