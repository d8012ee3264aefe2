#pragma once
// An enemy scene drawn off screen by a camera framing it, for the tests that look at the enemy's pixels.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "EnemyTestSupport.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderServices.h"
#include "engine/render/RenderSystem.h"

namespace Game::Testing {

class EnemyPictureScene {
  public:
    static inline const engine::Color kBackdrop = engine::Color::fromHex(0x1b1f3aff);

    EnemyPictureScene(int pixelsWide, int pixelsHigh)
        : width(pixelsWide),
          height(pixelsHigh),
          resources(engine::Resources::sourceAssetsDir()),
          services(scene.engine, Options(pixelsWide, pixelsHigh, resources)) {
        engine::Object* camera = engine::Object::create("Main Camera");
        camera->setTag(engine::Camera::MAIN_CAMERA_TAG);
        camera->transform().setPosition({0.f, 0.f, -10.f});
        auto* view = camera->addComponent<engine::Camera>();
        view->setOrthographic(true);
        view->setOrthographicSize(5.5f);
        view->setBackgroundColor(kBackdrop);
    }

    // Every pixel of a frame drawn now, row by row.
    std::vector<engine::Color> Frame() {
        services.system().draw();
        std::vector<engine::Color> pixels;
        pixels.reserve(static_cast<std::size_t>(width * height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels.push_back(services.device().readPixel(x, y));
        return pixels;
    }

    static bool Differs(const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.03f;
    }

    // Whether `frame` shows something other than the backdrop at pixel i or a neighbour of it. Two draws
    // of the same edge cut into different triangles may each take a pixel whose centre sits on it, so a
    // pixel one draw puts there counts as covered by the other when a neighbour is.
    bool DrawnNear(const std::vector<engine::Color>& frame, std::size_t i) const {
        const int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = std::clamp(x + dx, 0, width - 1), ny = std::clamp(y + dy, 0, height - 1);
                if (Differs(frame[static_cast<std::size_t>(ny * width + nx)], kBackdrop)) return true;
            }
        return false;
    }

    const int width, height;
    engine::Resources resources;
    EnemyScene scene;
    engine::RenderServices services;

  private:
    static engine::RenderServices::Options Options(int w, int h, engine::Resources& assets) {
        engine::RenderServices::Options o;
        o.device.headless = true;
        o.device.width = w;
        o.device.height = h;
        o.resources = &assets;
        return o;
    }
};

}  // namespace Game::Testing
