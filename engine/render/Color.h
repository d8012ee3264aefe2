#pragma once
#include <algorithm>
#include <cstdint>

namespace engine {

// A linear RGBA colour with components in [0, 1], as authored data and materials write it. Converted to
// bytes only when vertices are handed to the renderer.
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    // From 0xRRGGBBAA, the way colours are usually copied from art tools.
    static constexpr Color fromHex(std::uint32_t rgba) {
        return {static_cast<float>((rgba >> 24) & 0xff) / 255.f,
                static_cast<float>((rgba >> 16) & 0xff) / 255.f,
                static_cast<float>((rgba >> 8) & 0xff) / 255.f, static_cast<float>(rgba & 0xff) / 255.f};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color lerp(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    // One channel as a byte; out-of-range and NaN values clamp instead of wrapping.
    static constexpr std::uint8_t toByte(float v) {
        if (!(v > 0.f)) return 0;
        if (v >= 1.f) return 255;
        return static_cast<std::uint8_t>(v * 255.f + 0.5f);
    }
};

}  // namespace engine
