#pragma once

namespace engine {

struct SafeAreaRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// The screen the game draws on, in pixels (origin bottom left for input positions).
struct Screen {
    int width = 540;
    int height = 960;
    float dpi = 160.f;
    // The area not covered by notches or system bars (the full window on the desktop).
    SafeAreaRect safeArea{0, 0, 540, 960};
    float aspect() const { return height > 0 ? static_cast<float>(width) / height : 1.f; }
};

}  // namespace engine
