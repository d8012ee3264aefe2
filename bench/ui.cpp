// Per-frame costs of the UI on a busy screen (a grid of 12 panels, each with a rounded background, a filled
// bar, an icon, a rich-text label and a button: about 70 elements per panel's worth of objects).
//   Layout      laying every canvas out, as the start of each frame does
//   Raycast     hit-testing one finger through every canvas, as each touch costs
//   Draw        drawing the whole screen headless (text already rendered once)
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RenderServices.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace {

using namespace engine;

struct BusyScreen {
    BusyScreen() : services(engine, options()) {
        engine.scenes().registerScene("Bench", [](Scene&) {});
        engine.scenes().loadScene("Bench");
        Canvas* canvas = UiBuilder::canvas("Canvas");
        for (int i = 0; i < 12; ++i) {
            Image* panel = UiBuilder::image("Panel", &canvas->object(), Color(0.2f, 0.2f, 0.3f), {420, 300});
            panel->setCornerRadius(30.f);
            panel->rectTransform()->setAnchoredPosition({(i % 2) * 450.f - 225.f, (i / 2) * 320.f - 800.f});
            Image* track = UiBuilder::image("Track", &panel->object(), Color(0.1f, 0.1f, 0.1f), {360, 40});
            Image* fill = UiBuilder::image("Fill", &track->object(), Color::green(), {0, 0});
            fill->rectTransform()->stretchToParent();
            fill->setType(Image::Type::Filled);
            fill->setFillMethod(Image::FillMethod::Horizontal);
            fill->setFillAmount(0.5f);
            UiBuilder::image("Icon", &panel->object(), Color::white(), {80, 80}, "@circle")
                ->rectTransform()
                ->setAnchoredPosition({-150, 90});
            UiBuilder::text("Label", &panel->object(),
                            "Level <b>" + std::to_string(i) + "</b> <color=#FFD24AFF>gold</color>", 40.f)
                ->rectTransform()
                ->setAnchoredPosition({40, 90});
            UiBuilder::button("Go", &panel->object(), "GO", {200, 80})
                ->rectTransform()
                ->setAnchoredPosition({0, -90});
        }
        engine.frame(1.f / 60.f);
        services.render();
    }
    static RenderServices::Options options() {
        RenderServices::Options o;
        o.device.headless = true;
        o.device.width = 540;
        o.device.height = 960;
        return o;
    }
    Engine engine;
    RenderServices services;
};

void Layout(benchmark::State& state) {
    BusyScreen screen;
    CanvasRegistry& registry = CanvasRegistry::of(screen.engine);
    for (auto _ : state) registry.layoutAll();
}
BENCHMARK(Layout)->Unit(benchmark::kMicrosecond);

void Raycast(benchmark::State& state) {
    BusyScreen screen;
    CanvasRegistry& registry = CanvasRegistry::of(screen.engine);
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        registry.raycastAll({270.f, 480.f}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(Raycast)->Unit(benchmark::kMicrosecond);

void Draw(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state) screen.services.system().draw();
}
BENCHMARK(Draw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
