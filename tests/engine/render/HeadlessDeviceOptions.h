#pragma once
#include "engine/render/RenderDevice.h"

namespace render_test {

// An off-screen device of the given size, for the tests that draw through a RenderContext of their own.
inline engine::RenderDevice::Options HeadlessDeviceOptions(int width, int height) {
    engine::RenderDevice::Options o;
    o.headless = true;
    o.width = width;
    o.height = height;
    return o;
}

}  // namespace render_test
