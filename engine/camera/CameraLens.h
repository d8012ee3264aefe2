#pragma once

namespace engine {

// What a virtual camera asks of the real camera's lens.
struct CameraLens {
    float fieldOfView = 60.f;      // degrees, vertical (perspective)
    float orthographicSize = 5.f;  // half height in world units (orthographic)
};

}  // namespace engine
