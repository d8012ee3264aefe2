// Costs of the rendering layer, headless (SDL's software renderer, as tests and CI draw).
//   ClearFrame          a frame with one camera and nothing to draw: the fill-rate floor
//   SpriteFrame/N       a frame of N overlapping disc sprites
//   MeshFrame/N         a frame of one N-triangle body mesh filling a third of the screen
//   ProjectMesh/N       projecting and near-clipping an N-triangle mesh on the CPU, without drawing
//   DecalClip/N         cutting a crater decal out of an N-triangle body
// Whole frames of the game beside the floors SDL sets, each at 540x960 and 1080x2340 (ms per frame):
//   Floor/ClearPresent/<w>x<h>   clearing the target and presenting it
//   Floor/BlendedQuad/<w>x<h>    the same plus one full-screen quad drawn blended, straight through SDL
//   Frame/Gameplay/<w>x<h>       level 10 in play with the HUD: the enemy carved by craters round its rim
//                                and blobs thrown at it, as many as leave it standing (counters say how
//                                many of each)
//   Frame/Home/<w>x<h>           the home screen over the same level before play
//   Frame/Title/<w>x<h>          the stand-in title scene
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/TitleScene.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DecalClip.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderServices.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "game/data/BlobFamily.h"
#include "screens/MainMenu.h"
#include "screens/MenuLevelProgress.h"
#include "tests/app/LevelPlayScene.h"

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

struct ScreenSize {
    int width;
    int height;
};
constexpr ScreenSize kSizes[] = {{540, 960}, {1080, 2340}};

RenderDevice::Options Headless(ScreenSize size) {
    RenderDevice::Options o;
    o.headless = true;
    o.width = size.width;
    o.height = size.height;
    return o;
}

void FloorClearPresent(benchmark::State& state, ScreenSize size) {
    RenderDevice device(Headless(size));
    for (auto _ : state) {
        device.beginFrame(Color::black());
        device.present();
    }
}

void FloorBlendedQuad(benchmark::State& state, ScreenSize size) {
    RenderDevice device(Headless(size));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, 0xff4080c0u);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(device.sdl(), surface);
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    const SDL_Vertex quad[4] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                {{w, 0}, {255, 255, 255, 255}, {1, 0}},
                                {{w, h}, {255, 255, 255, 255}, {1, 1}},
                                {{0, h}, {255, 255, 255, 255}, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        device.beginFrame(Color::black());
        SDL_RenderGeometry(device.sdl(), texture, quad, 4, indices, 6);
        device.present();
    }
    SDL_DestroyTexture(texture);
}

void FrameTitle(benchmark::State& state, ScreenSize size) {
    Engine engine;
    RenderServices::Options options;
    options.device = Headless(size);
    RenderServices render(engine, options);
    app::TitleScene::Register(engine);
    engine.scenes().loadScene(app::TitleScene::kName);
    engine.run(2, 1.f / 60.f);
    render.render();
    for (auto _ : state) {
        engine.frame(1.f / 60.f);
        render.render();
    }
}

// Level 10 set up as the game flow leaves it, at the given screen size.
struct LevelFrame {
    explicit LevelFrame(ScreenSize size) : scene(10, true, size.width, size.height) {
        ok = scene.LoadLevel(10) != nullptr;
        scene.Seconds(0.5f);
    }
    app::testing::LevelPlayScene scene;
    bool ok = false;
};

void FrameHome(benchmark::State& state, ScreenSize size) {
    LevelFrame level(size);
    Game::UI::MainMenu* home = level.ok ? Game::UI::MainMenu::Instance() : nullptr;
    if (!home) {
        state.SkipWithError("no home screen");
        return;
    }
    home->Show();
    level.scene.Seconds(2.f);
    for (auto _ : state) level.scene.Frames(1);
}

void FrameGameplay(benchmark::State& state, ScreenSize size) {
    LevelFrame level(size);
    app::testing::LevelPlayScene& scene = level.scene;
    if (!level.ok || !scene.Rules() || !scene.Enemy()) {
        state.SkipWithError("level 10 did not load");
        return;
    }
    if (auto* hud = Game::UI::MenuLevelProgress::Instance()) hud->Show();
    scene.Rules()->StartGame();
    scene.Seconds(1.f);
    Game::EnemyController* enemy = scene.Enemy();
    // Craters round the rim, as merges of stuck blobs make them, while the enemy still stands.
    int craters = 0;
    for (; craters < 20 && enemy->LastProgress() > 0.6f; ++craters) {
        const float a = 2.39996f * static_cast<float>(craters);
        enemy->Hit(Game::BlobFamily::Water, 1,
                   enemy->GravityCenter() + 1.9f * glm::vec2(std::cos(a), std::sin(a)));
        scene.Seconds(0.1f);
    }
    scene.Seconds(2.f);
    // Blobs thrown until one is left, or until merges have carved the enemy close to its end.
    const int blobs = scene.Rules()->BlobCount();
    int thrown = 0;
    for (; thrown + 1 < blobs && enemy->LastProgress() > 0.35f; ++thrown) {
        scene.ThrowAt(-1.2f + 0.4f * static_cast<float>(thrown % 7));
        scene.Seconds(0.7f);
    }
    scene.Seconds(2.f);
    for (auto _ : state) scene.Frames(1);
    state.counters["blobs_thrown"] = thrown;
    state.counters["craters"] = craters;
    state.counters["enemy_left"] = enemy->LastProgress();
}

void RegisterFrames() {
    for (const ScreenSize size : kSizes) {
        const std::string suffix = "/" + std::to_string(size.width) + "x" + std::to_string(size.height);
        const auto add = [&](const std::string& name, void (*run)(benchmark::State&, ScreenSize)) {
            benchmark::RegisterBenchmark((name + suffix).c_str(), [run, size](benchmark::State& s) {
                run(s, size);
            })->Unit(benchmark::kMillisecond);
        };
        add("Floor/ClearPresent", FloorClearPresent);
        add("Floor/BlendedQuad", FloorBlendedQuad);
        add("Frame/Gameplay", FrameGameplay);
        add("Frame/Home", FrameHome);
        add("Frame/Title", FrameTitle);
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterFrames();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
