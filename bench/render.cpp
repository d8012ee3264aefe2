// Costs of the rendering layer, headless (SDL's software renderer, as tests and CI draw).
//   ClearFrame          a frame with one camera and nothing to draw: the fill-rate floor
//   SpriteFrame/N       a frame of N overlapping disc sprites
//   MeshFrame/N         a frame of one N-triangle body mesh filling a third of the screen
//   ProjectMesh/N       projecting and near-clipping an N-triangle mesh on the CPU, without drawing
//   DecalClip/N         cutting a crater decal out of an N-triangle body
// Whole frames of the game beside the floors SDL sets, each at 540x960 and 1080x2340 (ms per frame):
//   Floor/ClearPresent/<w>x<h>   clearing the target and presenting it
//   Floor/BlendedQuad/<w>x<h>    the same plus one full-screen quad drawn blended, straight through SDL
//   Frame/Gameplay/<w>x<h>       level 10 in play with the HUD, reached through the home screen: the enemy
//                                with 20 craters and 30 stuck blobs (counters say what the frame holds)
//   Frame/Home/<w>x<h>           the home screen over level 10, idle
//   Frame/Loading/<w>x<h>        the loading screen half way, over the home screen
//   Frame/Title/<w>x<h>          the stand-in title scene
// The frames time drawing and presenting only; the game steps one frame between them, untimed.
// BENCH_RENDER_SHOTS=DIR saves the last frame of each as a PNG there.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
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
#include "framework/SceneLoadingScreen.h"
#include "game/blob/Attractor.h"
#include "game/blob/Blob.h"
#include "game/data/BlobFamily.h"
#include "game/enemy/EnemyController.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/pools/BlobsPooler.h"
#include "screens/MainMenu.h"
#include "tests/app/BootedGame.h"
#include "tests/engine/io/TempDir.h"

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

// Times drawing and presenting one frame per iteration; the game steps a frame between draws, untimed, so
// animations and play go on as they would.
void TimeDrawing(benchmark::State& state, engine::RenderServices& render, const std::function<void()>& step) {
    render.render();
    for (auto _ : state) {
        state.PauseTiming();
        step();
        state.ResumeTiming();
        render.render();
    }
}

void SaveFrameIfAsked(engine::RenderServices& render, const std::string& name, ScreenSize size) {
    // BENCH_RENDER_SHOTS=DIR keeps a picture of every frame benchmark, to see what is measured.
    const char* dir = std::getenv("BENCH_RENDER_SHOTS");
    if (!dir) return;
    std::string file = name + "_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
    std::replace(file.begin(), file.end(), '/', '_');
    (void)render.screenshot(std::string(dir) + "/" + file);
}

void FrameTitle(benchmark::State& state, ScreenSize size) {
    Engine engine;
    RenderServices::Options options;
    options.device = Headless(size);
    RenderServices render(engine, options);
    app::TitleScene::Register(engine);
    engine.scenes().loadScene(app::TitleScene::kName);
    engine.run(2, 1.f / 60.f);
    TimeDrawing(state, render, [&engine] { engine.frame(1.f / 60.f); });
    SaveFrameIfAsked(render, "Frame/Title", size);
}

constexpr int kBenchLevel = 10;

// The game booted on level 10 and left on its home screen, idle.
struct HomeStage {
    explicit HomeStage(ScreenSize size) : game(Options(dir, size)) {
        if (!game.ok()) return;
        game.Seconds(6.f);
        ok = Game::UI::MainMenu::Instance() != nullptr && Game::UI::MainMenu::Instance()->IsShownOrAlmost();
    }
    engine::test::TempDir dir;
    static app::AppOptions Options(const engine::test::TempDir& dir, ScreenSize size) {
        app::AppOptions options;
        options.headless = true;
        options.width = size.width;
        options.height = size.height;
        options.dataDir = dir.path().string();
        options.level = kBenchLevel;
        options.noAnalytics = true;
        return options;
    }
    app::testing::BootedGame game;
    bool ok = false;
};

void FrameHome(benchmark::State& state, ScreenSize size) {
    HomeStage home(size);
    if (!home.ok) {
        state.SkipWithError("no home screen");
        return;
    }
    TimeDrawing(state, home.game.render(), [&home] { home.game.Step(); });
    SaveFrameIfAsked(home.game.render(), "Frame/Home", size);
}

// The loading screen as a level load shows it, half way, over the game behind it.
void FrameLoading(benchmark::State& state, ScreenSize size) {
    HomeStage home(size);
    BrannicFramework::SceneLoadingScreen* loading = BrannicFramework::SceneLoadingScreen::Instance();
    if (!home.ok || !loading) {
        state.SkipWithError("no loading screen");
        return;
    }
    loading->Show();
    loading->UpdateProgress(0.5f);
    home.game.Seconds(1.f);
    TimeDrawing(state, home.game.render(), [&home] { home.game.Step(); });
    SaveFrameIfAsked(home.game.render(), "Frame/Loading", size);
}

// Level 10 in play with its HUD, reached from the home screen's PLAY button, and set up the same way every
// run: craters carved round the enemy's rim, close enough to bite but not to end the level, then blobs
// dropped into its attraction zone from all round in a cycle of families and levels that puts no two alike
// side by side, so they stick where they land instead of merging. The counters report what the frame holds.
void FrameGameplay(benchmark::State& state, ScreenSize size) {
    constexpr int kCraters = 20;
    constexpr int kBlobs = 30;
    HomeStage home(size);
    app::testing::BootedGame& game = home.game;
    if (home.ok) {
        // What the PLAY button does.
        Game::UI::MainMenu::Instance()->OnPlayButtonClicked();
        game.Seconds(8.f);
    }
    Game::GameManager* rules = Game::GameManager::Instance();
    Game::EnemyController* enemy = rules ? rules->Enemy() : nullptr;
    Game::PlayerController* thrower = rules ? rules->Spawner() : nullptr;
    Game::BlobsPooler* pooler = game.ok() ? game.engine().findObjectOfType<Game::BlobsPooler>() : nullptr;
    if (!enemy || !thrower || !pooler || !rules->IsGameStarted()) {
        state.SkipWithError("level 10 did not start");
        return;
    }
    int hits = 0;
    const engine::ScopedConnection counted =
        enemy->OnEnemyHit.connect([&hits](glm::vec2, float, int) { ++hits; });
    for (int i = 0; i < kCraters; ++i) {
        const float a = 2.39996f * static_cast<float>(i);
        enemy->Hit(Game::BlobFamily::Water, 1,
                   enemy->GravityCenter() + 2.8f * glm::vec2(std::cos(a), std::sin(a)));
        game.Steps(2);
    }
    const int cutting = hits;

    const std::vector<Game::BlobFamily>& families = thrower->Families();
    const int kinds = 3 * static_cast<int>(families.size());
    for (int i = 0; i < kBlobs && kinds > 0; ++i) {
        const int kind = i % kinds;
        Game::Blob* blob = pooler->GetPooledBlob(families[static_cast<std::size_t>(kind) % families.size()],
                                                 1 + kind / static_cast<int>(families.size()));
        if (!blob) continue;
        blob->SetPooled(true);
        blob->ResetState(true);
        const float a = 6.2831853f * static_cast<float>(i) / kBlobs;
        blob->transform().setPosition(
            glm::vec3(enemy->GravityCenter() + 4.5f * glm::vec2(std::cos(a), std::sin(a)), 0.f));
        blob->Init(thrower->PhysicsData());
        blob->EnablePhysics();
        blob->object().setActive(true);
        blob->Throw(0.f);
        game.Steps(3);
    }
    game.Seconds(3.f);
    int stuck = 0;
    const Game::Attractor* zone = enemy->object().getComponentInChildren<Game::Attractor>();
    for (Game::Blob* blob : pooler->GetActiveBlobs())
        stuck += zone && blob->object().parent() == zone->BlobParent();
    state.counters["craters"] = kCraters;
    state.counters["craters_cutting"] = cutting;
    state.counters["merges"] = hits - cutting;
    state.counters["stuck_blobs"] = stuck;
    state.counters["enemy_left"] = enemy->LastProgress();
    // How often the enemy's composed skin (face and crater decals) was drawn anew while timed, and how
    // many decals it holds: a still enemy should compose next to never.
    const auto composites = [&game](int (engine::MeshRenderer::*count)() const) {
        int sum = 0;
        for (const engine::MeshRenderer* mesh : game.engine().findObjectsOfType<engine::MeshRenderer>())
            sum += (mesh->*count)();
        return sum;
    };
    const int madeBefore = composites(&engine::MeshRenderer::compositesMade);
    TimeDrawing(state, game.render(), [&game] { game.Step(); });
    state.counters["skin_composites"] = composites(&engine::MeshRenderer::compositesMade) - madeBefore;
    state.counters["decals_in_skin"] = composites(&engine::MeshRenderer::layersComposed);
    SaveFrameIfAsked(game.render(), "Frame/Gameplay", size);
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
        add("Frame/Loading", FrameLoading);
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
