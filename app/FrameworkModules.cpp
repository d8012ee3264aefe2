#include "app/FrameworkModules.h"

#include "app/FeedbackTemplates.h"
#include "engine/core/Engine.h"
#include "engine/render/Color.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/FullScreenUi.h"
#include "framework/SceneLoadingScreen.h"
#include "framework/SplashScreen.h"
#include "framework/Transitioner.h"
#include "framework/UiFader.h"
#include "framework/UiSizeAnimator.h"
#include "input/TouchInputHandler.h"
#include "loading/LoaderManager.h"
#include "menus/MenuManager.h"

namespace app {
namespace {

using engine::Color;
using engine::UiBuilder;

// The brand palette of the overlays (the screens share it).
constexpr Color kNight = Color::fromHex(0x1b1f3aff);
constexpr Color kInk = Color::fromHex(0x1a1438ff);
constexpr Color kGold = Color::fromHex(0xffd24aff);
constexpr Color kSoft = Color::fromHex(0xd9d4ffff);
constexpr Color kTrack = Color::fromHex(0x0d0a24ff);
constexpr Color kGreen = Color::fromHex(0x35c46aff);
constexpr Color kRim = Color::fromHex(0x4a3c9aff);
constexpr Color kPurpleGlow = Color::fromHex(0x5a48c0b0);
constexpr Color kPinkGlow = Color::fromHex(0xe25bd070);

engine::Object& Pinned(engine::RectTransform* rect, glm::vec2 anchor, glm::vec2 position) {
    rect->setAnchors(anchor, anchor);
    rect->setAnchoredPosition(position);
    return rect->object();
}

// A full-screen backdrop that always covers its canvas, whatever the window's shape.
engine::Image* Backdrop(engine::Object* parent, const Color& color) {
    engine::Image* image = UiBuilder::image("Backdrop", parent, color, {100.f, 100.f});
    image->getComponent<engine::RectTransform>()->stretchToParent();
    image->object().addComponent<BrannicFramework::FullScreenUi>();
    return image;
}

// A soft pool of light behind the title, for depth: stacked discs, so it brightens towards its centre. Many
// thin steps, so that the discs' edges do not show as rings. The stack is one generated image, so the
// screen is drawn over once rather than once per disc.
void Glow(engine::Object* parent, const Color& color, float diameter, glm::vec2 position) {
    constexpr int kLayers = 12;
    constexpr float kShrink = 0.07f;
    engine::Image* glow =
        UiBuilder::image("Glow", parent, {color.r, color.g, color.b, 1.f}, {diameter, diameter});
    glow->setSprite(engine::TextureCache::discStackName(kLayers, kShrink, color.a / kLayers));
    glow->setRaycastTarget(false);
    glow->getComponent<engine::RectTransform>()->setAnchoredPosition(position);
}

engine::Text* Title(engine::Object* parent, const std::string& text, float size, const Color& color,
                    glm::vec2 position) {
    engine::Text* title = UiBuilder::text("Title", parent, text, size, color);
    title->setFontStyle(engine::FontStyle::Bold);
    title->setWordWrapping(false);
    auto* rect = title->getComponent<engine::RectTransform>();
    rect->setSizeDelta({900.f, size * 1.4f});
    rect->setAnchoredPosition(position);
    return title;
}

void BlobRow(engine::Object* parent, float y, float size) {
    static constexpr const char* kBlobs[] = {"art/blobs/Fire1.svg", "art/blobs/Water1.svg",
                                             "art/blobs/Plant1.svg"};
    for (int i = 0; i < 3; ++i) {
        engine::Image* blob = UiBuilder::image(std::string("Blob") + std::to_string(i), parent,
                                               Color::white(), {size, size}, kBlobs[i]);
        blob->setPreserveAspect(true);
        blob->setRaycastTarget(false);
        blob->getComponent<engine::RectTransform>()->setAnchoredPosition({(i - 1) * size * 1.25f, y});
    }
}

}  // namespace

void FrameworkModules::Register(engine::Engine& engine, std::vector<std::string> menuTemplates) {
    engine::Templates& templates = engine.templates();
    const auto add = [&](const char* name, engine::Templates::Builder build) {
        if (!templates.has(name)) templates.add(name, std::move(build));
    };
    add("LoaderManager", &FrameworkModules::LoaderManager);
    add("MenuManager", [menuTemplates = std::move(menuTemplates)](engine::Object* parent) {
        return MenuManager(parent, menuTemplates);
    });
    add("TouchInputHandler", &FrameworkModules::TouchInputHandler);
    add("SceneLoadingScreen", &FrameworkModules::LoadingScreen);
    add("Transitioner", &FrameworkModules::Transitioner);
    add("SplashScreen", &FrameworkModules::SplashScreen);
    FeedbackTemplates::Register(engine);
}

engine::Object* FrameworkModules::LoaderManager(engine::Object* parent) {
    engine::Object* object = engine::Object::create("[LoaderManager]", parent);
    object->addComponent<BrannicTools::LoaderManager::LoaderManager>();
    return object;
}

engine::Object* FrameworkModules::MenuManager(engine::Object* parent,
                                              const std::vector<std::string>& menuTemplates) {
    engine::Object* object = engine::Object::create("[MenuManager]", parent);
    // The manager reads its settings when it first wakes: set them while the object is inactive.
    object->setActive(false);
    auto* manager = object->addComponent<BrannicTools::Menus::MenuManager>();
    manager->_menusPrefabs = menuTemplates;
    // The feedback layer (floating texts, collect effects, the tutorial hand) comes with the overlay camera.
    manager->UseScreenSpaceCamera = true;
    manager->_screenSpaceCameraPrefab = FeedbackTemplates::CAMERA;
    manager->_uiFeedbackPrefab = FeedbackTemplates::LAYER;
    object->setActive(true);
    return object;
}

engine::Object* FrameworkModules::TouchInputHandler(engine::Object* parent) {
    engine::Object* object = engine::Object::create("[TouchInputHandler]", parent);
    object->addComponent<BrannicTools::TouchInput::TouchInputHandler>();
    return object;
}

engine::Object* FrameworkModules::LoadingScreen(engine::Object* parent) {
    engine::Canvas* canvas = UiBuilder::canvas("[SceneLoadingScreen]", kLoadingSorting, parent);
    engine::Object* root = &canvas->object();
    auto* group = root->addComponent<engine::CanvasGroup>();
    auto* screen = root->addComponent<BrannicFramework::SceneLoadingScreen>();

    Backdrop(root, kNight);
    Glow(root, kPurpleGlow, 1300.f, {-180.f, 420.f});
    Glow(root, kPinkGlow, 900.f, {300.f, -260.f});
    Title(root, "BLOBSIEGE", 128.f, kGold, {0.f, 420.f});  // the splash title's size, clear of the edges
    Title(root, "Merge. Carve. Conquer.", 52.f, kSoft, {0.f, 300.f})
        ->setFontStyle(engine::FontStyle::Regular);
    BlobRow(root, 20.f, 170.f);

    // The bar: a dark rounded track and a fill of the same shape that grows from the left.
    engine::Image* rim = UiBuilder::image("ProgressRim", root, kRim, {652.f, 72.f});
    rim->setCornerRadius(36.f);
    Pinned(rim->getComponent<engine::RectTransform>(), {0.5f, 0.5f}, {0.f, -420.f});
    engine::Image* track = UiBuilder::image("ProgressTrack", &rim->object(), kTrack, {640.f, 60.f});
    track->setCornerRadius(30.f);
    engine::Image* fill = UiBuilder::image("ProgressFill", &track->object(), kGreen, {620.f, 44.f});
    fill->setCornerRadius(22.f);
    fill->setType(engine::Image::Type::Filled);
    fill->setFillMethod(engine::Image::FillMethod::Horizontal);
    fill->setFillOrigin(engine::Image::OriginHorizontal::Left);
    fill->setFillAmount(0.f);
    engine::Text* info = UiBuilder::text("Info", root, "Loading\xE2\x80\xA6", 46.f, kSoft);
    info->getComponent<engine::RectTransform>()->setSizeDelta({800.f, 70.f});
    info->getComponent<engine::RectTransform>()->setAnchoredPosition({0.f, -510.f});

    screen->SetLinks(group, fill, info);
    return root;
}

engine::Object* FrameworkModules::Transitioner(engine::Object* parent) {
    engine::Canvas* canvas = UiBuilder::canvas("[Transitioner]", kTransitionerSorting, parent);
    engine::Object* root = &canvas->object();
    root->setActive(false);
    auto* group = root->addComponent<engine::CanvasGroup>();
    auto* transitioner = root->addComponent<BrannicFramework::Transitioner>();
    transitioner->_color = kInk;
    // A tutorial level shows its HUD while it loads, behind the fade: lifting the fade must not hide it.
    transitioner->_hideAllMenusOnClosed = false;
    transitioner->_closeCurve = engine::AnimationCurve::easeInOut(0.f, 0.f, 1.f, 1.f);
    transitioner->_openCurve = engine::AnimationCurve::easeInOut(0.f, 0.f, 1.f, 1.f);

    engine::RectTransform* fadeRect = UiBuilder::stretched("Fader", root);
    engine::Object* fade = &fadeRect->object();
    fade->addComponent<BrannicFramework::FullScreenUi>();
    auto* fadeImage = fade->addComponent<engine::Image>();
    auto* fader = fade->addComponent<BrannicFramework::UiFader>();
    fader->Setup(fade->addComponent<engine::CanvasGroup>(), fadeImage, transitioner->_color,
                 transitioner->_closeDuration, transitioner->_openDuration);

    // The mask mode: a disc that shrinks over the screen; its full size covers the reference screen's
    // diagonal.
    engine::Image* mask = UiBuilder::image("SpriteMask", root, transitioner->_color, {0.f, 0.f});
    mask->setCornerRadius(1200.f);
    auto* animator = mask->object().addComponent<BrannicFramework::UiSizeAnimator>();
    animator->Setup(mask->getComponent<engine::RectTransform>(), nullptr, mask, transitioner->_sprite,
                    transitioner->_color, {2400.f, 2400.f}, transitioner->_closeDuration,
                    transitioner->_openDuration);
    mask->object().setActive(false);

    transitioner->Setup(group, fader, animator);
    root->setActive(true);
    return root;
}

engine::Object* FrameworkModules::SplashScreen(engine::Object* parent) {
    engine::Canvas* canvas = UiBuilder::canvas("[SplashScreen]", kSplashSorting, parent);
    engine::Object* root = &canvas->object();
    auto* splash = root->addComponent<BrannicFramework::SplashScreen>();
    splash->_useForAndroid = true;
    // A short brand beat: long enough to read, short enough that a player is playing within a second.
    splash->splashDuration = 0.4f;
    splash->_coversScreen = true;  // the gold backdrop below

    engine::RectTransform* pictureRect = UiBuilder::stretched("Splash", root);
    engine::Object* picture = &pictureRect->object();
    Backdrop(picture, kGold);
    Glow(picture, Color::fromHex(0xffffff90), 1200.f, {0.f, 120.f});
    BlobRow(picture, 220.f, 200.f);
    Title(picture, "BLOBSIEGE", 128.f, kInk, {0.f, -60.f});  // clear of the edges on the tallest phones
    Title(picture, "a one-finger siege", 50.f, Color::fromHex(0x1a1438b0), {0.f, -170.f})
        ->setFontStyle(engine::FontStyle::Regular);
    picture->setActive(false);
    splash->SetSplash(picture);
    return root;
}

}  // namespace app
