#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HeadlessDeviceOptions.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/UiMesh.h"

using namespace engine;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

// Signed distance from a pixel centre to the outline of a rectangle with rounded corners (negative inside).
float distanceToRounded(const Rect& r, float radius, float px, float py) {
    const float hx = r.width * 0.5f - radius, hy = r.height * 0.5f - radius;
    const float qx = std::abs(px - (r.x + r.width * 0.5f)) - hx;
    const float qy = std::abs(py - (r.y + r.height * 0.5f)) - hy;
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

struct Shape {
    std::string what;
    Rect rect;  // pixels, y down
    float radius;
    float fill = 1.f;  // share kept from the left, as a filled bar keeps it
    bool ui = false;   // built by the UI's image geometry instead of the render context
};

// Draws a half-transparent shape over black on the headless (software) target, and checks that every
// pixel well inside its outline got the colour exactly once: a gap between two of its pieces shows as
// a dark line, an overlap as a bright one.
class RoundedShapeSeams : public ::testing::Test {
  protected:
    RoundedShapeSeams()
        : device_(render_test::HeadlessDeviceOptions(kWidth, kHeight)), textures_(device_.sdl()) {}

    void draw(const Shape& shape, const Color& color) {
        device_.beginFrame(Color::black());
        RenderContext context(device_.sdl(), &textures_, nullptr, kWidth, kHeight);
        const Rect keep{shape.rect.x, shape.rect.y, shape.rect.width * shape.fill, shape.rect.height};
        if (!shape.ui) {
            context.pushClipRect(keep);
            context.fillRoundedRect(shape.rect, shape.radius, color);
            context.popClipRect();
            return;
        }
        // The UI builds in y-up canvas space; flip into pixels as its painter does.
        const auto flip = [](const Rect& r) { return Rect{r.x, kHeight - r.yMax(), r.width, r.height}; };
        UiMesh mesh;
        ImageGeometry::rounded(mesh, flip(shape.rect), shape.radius, color, flip(keep));
        for (Vertex2D& v : mesh.vertices) v.position.y = kHeight - v.position.y;
        const int side = static_cast<int>(std::ceil(shape.radius * 2.f));
        context.drawTriangles(textures_.circle(side).get(), mesh.vertices, mesh.indices);
    }

    // Pixels more than a pixel and a half inside the outline (and the kept part) that are not the colour.
    std::vector<std::string> wrongInside(const Shape& shape, const Color& expected) const {
        std::vector<std::string> wrong;
        const float keepRight = shape.rect.x + shape.rect.width * shape.fill;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                if (distanceToRounded(shape.rect, shape.radius, px, py) > -1.5f || px > keepRight - 1.5f)
                    continue;
                const Color c = device_.readPixel(x, y);
                if (std::abs(c.r - expected.r) > 1.5f / 255.f && wrong.size() < 8)
                    wrong.push_back("(" + std::to_string(x) + ", " + std::to_string(y) +
                                    ") = " + std::to_string(int(std::lround(c.r * 255.f))));
            }
        return wrong;
    }

    RenderDevice device_;
    TextureCache textures_;
};

}  // namespace

TEST_F(RoundedShapeSeams, PillsCirclesPanelsAndBarsAreFilledWithoutLines) {
    const std::vector<Shape> shapes{
        {"pill at a fraction of a pixel", {20.3f, 30.6f, 180.7f, 41.3f}, 20.65f},
        {"pill on half pixels", {10.5f, 10.5f, 120.f, 40.f}, 20.f},
        {"round button (gear)", {100.4f, 40.7f, 72.6f, 72.6f}, 36.3f},
        {"panel with small corners", {7.7f, 12.2f, 290.9f, 170.4f}, 13.4f},
        {"loading bar, part filled", {30.2f, 80.8f, 260.5f, 22.9f}, 11.45f, 0.37f},
        {"UI pill", {20.3f, 30.6f, 180.7f, 41.3f}, 20.65f, 1.f, true},
        {"UI panel", {7.7f, 12.2f, 290.9f, 170.4f}, 13.4f, 1.f, true},
        {"UI loading bar, part filled", {30.2f, 80.8f, 260.5f, 22.9f}, 11.45f, 0.37f, true},
    };
    const Color color{1.f, 1.f, 1.f, 0.6f};
    for (const Shape& shape : shapes) {
        draw(shape, color);
        const Color expected{0.6f, 0.6f, 0.6f, 1.f};
        const std::vector<std::string> wrong = wrongInside(shape, expected);
        std::string list;
        for (const std::string& w : wrong) list += w + " ";
        EXPECT_TRUE(wrong.empty()) << shape.what << ": " << list;
    }
}
