/*
 * Gives render tests a ready engine, a loaded scene and a small headless target, plus a tolerant
 * colour comparison. A test adds a camera and quads, calls render on the services, then reads
 * pixels back from the device. Nothing is visible until a camera has been added, and pixels
 * reflect the last render, so changes to the scene need another render before they are checked.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderServices.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace render_test {

// An engine with one loaded scene and a small headless render target, for tests that draw and look
// at pixels. The camera sees x in [-w/h*5, w/h*5] and y in [-5, 5] (orthographic, from z = -10).
class RenderTestScene : public ::testing::Test {
  protected:
    // With a square target the view is 10 units each way, so one unit covers 6.4 pixels.
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 64;

    // The scene is loaded here, so a derived fixture can create objects in its own constructor.
    explicit RenderTestScene(engine::RenderServices::Options options = headless())
        : services(engine, std::move(options)) {
        engine.scenes().registerScene("RenderTest", [](engine::Scene&) {});
        engine.scenes().loadScene("RenderTest");
    }

    // Static because it serves as the constructor's default argument, where no fixture object
    // exists yet.
    static engine::RenderServices::Options headless() {
        engine::RenderServices::Options o;
        o.device.headless = true;
        o.device.width = kWidth;
        o.device.height = kHeight;
        return o;
    }

    engine::Camera* addCamera(const engine::Color& background = engine::Color::black()) {
        engine::Object* o = engine::Object::create("Main Camera");
        o->setTag(engine::Camera::MAIN_CAMERA_TAG);
        o->transform().setPosition({0.f, 0.f, -10.f});
        auto* camera = o->addComponent<engine::Camera>();
        camera->setOrthographic(true);
        camera->setOrthographicSize(5.f);
        camera->setBackgroundColor(background);
        return camera;
    }

    // Returns the sprite so that a test can go on to change its object's layer or active state.
    engine::SpriteRenderer* addQuad(const engine::Color& color, glm::vec3 position, glm::vec2 size,
                                    int order = 0) {
        engine::Object* o = engine::Object::create("quad");
        o->transform().setPosition(position);
        auto* sprite = o->addComponent<engine::SpriteRenderer>();
        sprite->setSize(size);
        sprite->setColor(color);
        sprite->setSortingOrder(order);
        return sprite;
    }

    engine::Color pixelAt(int x, int y) { return services.device().readPixel(x, y); }
    engine::Color centre() { return pixelAt(kWidth / 2, kHeight / 2); }

    // Must stay above the services, which are constructed with it: members are built in
    // declaration order and destroyed in reverse, so the engine outlives them.
    engine::Engine engine;
    engine::RenderServices services;
};

// Channels within a byte or two of each other: what survives blending and 8-bit storage.
inline ::testing::AssertionResult near(const engine::Color& actual, const engine::Color& expected,
                                       float tolerance = 0.02f) {
    // Alpha is left out of the comparison. The default tolerance of 0.02 is about 5 steps of 255,
    // so 0.5 stored as 128/255 passes easily.
    const bool ok = std::abs(actual.r - expected.r) <= tolerance &&
                    std::abs(actual.g - expected.g) <= tolerance &&
                    std::abs(actual.b - expected.b) <= tolerance;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ") expected (" << expected.r
           << ", " << expected.g << ", " << expected.b << ")";
}

}  // namespace render_test
