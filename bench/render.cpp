// Costs of the rendering layer, headless (SDL's software renderer, as tests and CI draw).
//   ClearFrame          a frame with one camera and nothing to draw: the fill-rate floor
//   SpriteFrame/N       a frame of N overlapping disc sprites
//   MeshFrame/N         a frame of one N-triangle body mesh filling a third of the screen
//   ProjectMesh/N       projecting and near-clipping an N-triangle mesh on the CPU, without drawing
//   DecalClip/N         cutting a crater decal out of an N-triangle body
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DecalClip.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderServices.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"

namespace {

using namespace engine;

// A disc fan of about n triangles, radius r.
Mesh disc(int n, float r) {
    Mesh m;
    m.vertices.push_back({0.f, 0.f, 0.f});
    m.uvs.push_back({0.5f, 0.5f});
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        m.vertices.push_back({std::cos(a) * r, std::sin(a) * r, 0.f});
        m.uvs.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        m.triangles.insert(m.triangles.end(), {0, 1 + i, 1 + (i + 1) % n});
    }
    return m;
}

struct Stage {
    Stage() : render(engine, options()) {
        engine.scenes().registerScene("Bench", [](Scene&) {});
        engine.scenes().loadScene("Bench");
        Object* o = Object::create("Main Camera");
        o->transform().setPosition({0.f, 0.f, -10.f});
        camera = o->addComponent<Camera>();
        camera->setOrthographic(true);
    }
    static RenderServices::Options options() {
        RenderServices::Options o;
        o.device.headless = true;
        return o;  // 540×960, the default portrait window
    }
    Engine engine;
    RenderServices render;
    Camera* camera = nullptr;
};

void ClearFrame(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) stage.render.render();
}
BENCHMARK(ClearFrame)->Unit(benchmark::kMillisecond);

void SpriteFrame(benchmark::State& state) {
    Stage stage;
    for (int i = 0; i < state.range(0); ++i) {
        Object* o = Object::create("sprite");
        o->transform().setPosition({std::sin(i * 1.7f) * 2.f, std::cos(i * 0.9f) * 4.f, 0.f});
        auto* s = o->addComponent<SpriteRenderer>(TextureCache::CIRCLE);
        s->setColor({0.5f, 0.8f, 0.3f, 0.8f});
    }
    for (auto _ : state) stage.render.render();
}
BENCHMARK(SpriteFrame)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void MeshFrame(benchmark::State& state) {
    Stage stage;
    auto* r = Object::create("body")->addComponent<MeshRenderer>();
    r->setMesh(disc(static_cast<int>(state.range(0)), 2.f));
    r->material().setColor({0.6f, 0.3f, 0.8f, 1.f});
    for (auto _ : state) stage.render.render();
}
BENCHMARK(MeshFrame)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);

void ProjectMesh(benchmark::State& state) {
    Stage stage;
    const Mesh m = disc(static_cast<int>(state.range(0)), 2.f);
    std::vector<WorldVertex> world;
    for (std::size_t i = 0; i < m.vertices.size(); ++i)
        world.push_back({m.vertices[i], Color::white(), m.uvs[i]});
    const CameraView view = stage.camera->view(540, 960);
    std::vector<Vertex2D> out;
    for (auto _ : state) {
        out.clear();
        benchmark::DoNotOptimize(RenderContext::projectTriangles(view, world, m.triangles, out));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ProjectMesh)->Arg(2000)->Arg(20000);

void DecalClipBench(benchmark::State& state) {
    const Mesh body = disc(static_cast<int>(state.range(0)), 2.f);
    for (auto _ : state) benchmark::DoNotOptimize(DecalClip::clip(body, {{1.2f, 0.4f}, 1.f, 30.f}));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DecalClipBench)->Name("DecalClip")->Arg(500)->Arg(5000);

}  // namespace

BENCHMARK_MAIN();
