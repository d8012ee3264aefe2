#include "app/HudTemplate.h"

#include <memory>

#include "app/FeedbackTemplates.h"
#include "app/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/pools/UiParticleEmitter.h"
#include "game/pools/UiParticlePooler.h"
#include "menus/Body.h"
#include "menus/animations/AnimationPlayer.h"
#include "menus/animations/AnimationSettingsReader.h"
#include "menus/transitions/Transition.h"
#include "screens/ProgressionMenu.h"
#include "screens/UiParticles.h"

namespace app {
namespace {

using S = ScreenStyle;

// The top row (enemy badge, bar, shards) spans 860 units, centred: clear of the edges on the narrowest
// canvas, the 946 units of the tallest phones.
constexpr float kBarWidth = 576.f;
constexpr float kBarHeight = 58.f;
constexpr float kBarRim = 10.f;
// The enemy's badge, from kBadgeLeft of the frame's left edge, and how much of the bar it covers.
constexpr float kBadgeSize = 96.f;
constexpr float kBadgeLeft = -40.f;
constexpr float kBadgeCover = kBadgeLeft + kBadgeSize - kBarRim;
constexpr float kTopMargin = 56.f;
constexpr int kShardBursts = 6;
// The goal banner hangs this far below the canvas top, under the top row (which ends some 270 units down).
constexpr float kGoalTop = 280.f;
constexpr glm::vec2 kGoalSize{820.f, 118.f};

// The shards flying from a hit to the counter: an emitter the pool hands out, switching itself off on
// landing.
engine::Object* BuildShardBurst(engine::Object* parent) {
    engine::RectTransform* rect = engine::UiBuilder::rect(HudTemplate::SHARD_BURST, parent, {}, {0.f, 0.f});
    engine::Object& root = rect->object();
    root.addComponent<Game::UiParticleEmitter>();
    auto* particles = root.addComponent<Game::UI::UiParticles>();
    particles->settings.sprite = S::SHARD_ICON;
    particles->settings.burst = 7;
    particles->settings.size = 54.f;
    particles->settings.speedMin = 500.f;
    particles->settings.speedMax = 900.f;
    particles->settings.lifetime = 0.9f;
    particles->settings.gravity = -600.f;
    particles->settings.homingDelay = 0.18f;
    particles->settings.endSizeFactor = 0.7f;
    particles->settings.deactivateWhenDone = true;
    return &root;
}

// The shards of a carve flying to the counter: the first lands as the counter starts counting (0.9 s after
// the hit), the last as it ends (1 s later), so the count rises as they arrive.
BrannicTools::Menus::Animations::UiCollectDataPtr ShardsCollect() {
    auto data = std::make_shared<BrannicTools::Menus::Animations::UiCollectData>();
    data->_prefab = FeedbackTemplates::SHARD;
    data->_prewarmObjectsCount = 12;
    data->_initialDelay = Game::UI::ProgressionMenu::kShardsDelay - 0.6f;
    data->_duration = 0.6f;
    data->_spawnDuration = Game::UI::ProgressionMenu::kShardsCountSeconds;
    data->_currencyAmount = {10.f, 300.f};
    data->_collectObjectsAmount = {3, 10};
    data->_moveCurve = engine::AnimationCurve::easeInOut(0.f, 0.f, 1.f, 1.f);
    data->_horizontalShiftBounds = {-0.2f, 0.2f};
    data->_verticalShiftBounds = {-0.05f, 0.15f};
    return data;
}

// Mission label on a dark pill, top centre.
engine::Text* BuildMission(engine::Object* top) {
    engine::Image* pill = S::Panel("MissionPill", top, {340.f, 92.f}, S::kPill, 46.f);
    S::Pin(pill->object(), {0.5f, 1.f}, {0.f, 0.f});
    engine::Text* level = S::Label("Level", &pill->object(), "Mission 1", 50.f);
    level->rectTransform()->stretchToParent();
    return level;
}

struct EnemyBar {
    engine::Image* fill = nullptr;
    engine::Image* preFill = nullptr;
    engine::RectTransform* marker = nullptr;
};

// How much of the enemy is left: the front layer trails the leading one, so a hit shows as a bright slice
// that melts away. The enemy's badge sits over the bar's start, so the layers fill only the part of the bar
// beside it: the last percent of an enemy still standing is still seen.
EnemyBar BuildEnemyBar(engine::Object* top) {
    EnemyBar bar;
    engine::Image* frame =
        S::Panel("EnemyBarFrame", top, {kBarWidth + 2.f * kBarRim, kBarHeight + 2.f * kBarRim}, S::kPill,
                 (kBarHeight + 2.f * kBarRim) * 0.5f);
    S::Pin(frame->object(), {0.5f, 1.f}, {-92.f, -118.f});
    engine::Image* track = S::Panel("EnemyBar", &frame->object(), {kBarWidth, kBarHeight},
                                    engine::Color::fromHex(0x0b0820ff), kBarHeight * 0.5f);
    engine::RectTransform* fillArea = engine::UiBuilder::stretched("FillArea", &track->object());
    fillArea->setOffsetMin({kBadgeCover, 0.f});
    bar.fill = S::Panel("ProgressionFill", &fillArea->object(), {0.f, 0.f},
                        engine::Color::fromHex(0xfff1c2ff), kBarHeight * 0.5f);
    bar.preFill = S::Panel("ProgressionPreFill", &fillArea->object(), {0.f, 0.f}, S::kRed, kBarHeight * 0.5f);
    for (engine::Image* layer : {bar.fill, bar.preFill}) {
        layer->rectTransform()->stretchToParent();
        layer->setType(engine::Image::Type::Filled);
        layer->setFillMethod(engine::Image::FillMethod::Horizontal);
        layer->setFillOrigin(engine::Image::OriginHorizontal::Left);
    }
    engine::Image* gloss = S::Panel("Gloss", &track->object(), {0.f, 0.f},
                                    engine::Color(1.f, 1.f, 1.f, 0.16f), kBarHeight * 0.2f);
    gloss->rectTransform()->setAnchors({0.03f, 0.56f}, {0.97f, 0.86f});
    gloss->rectTransform()->setSizeDelta({0.f, 0.f});
    // The spark riding the leading edge.
    engine::Image* spark = S::Icon("PrefillFxPos", &fillArea->object(), "art/fx/Spark.svg", {70.f, 70.f});
    spark->rectTransform()->setAnchors({0.f, 0.5f}, {0.f, 0.5f});
    spark->rectTransform()->setAnchoredPosition(
        {kBarWidth - kBadgeCover - Game::UI::ProgressionMenu::kBarInset, 0.f});
    bar.marker = spark->rectTransform();
    // The enemy's badge at the bar's start.
    engine::Image* badge =
        S::Panel("EnemyBadge", &frame->object(), {kBadgeSize, kBadgeSize}, S::kRed, kBadgeSize * 0.5f);
    S::Pin(badge->object(), {0.f, 0.5f}, {kBadgeLeft, 0.f});
    S::Label("EnemyGlyph", &badge->object(), "!", 60.f)->rectTransform()->stretchToParent();
    return bar;
}

}  // namespace

engine::Object* HudTemplate::Build(engine::Object* parent) {
    namespace UI = Game::UI;
    engine::Canvas* canvas = S::MenuCanvas(NAME, parent, kSortingOrder);
    engine::Object& root = canvas->object();
    BrannicTools::Menus::Body* body = S::AddBody(root);
    engine::Object* bodyObject = &body->object();

    engine::RectTransform* top =
        engine::UiBuilder::rect("Top", bodyObject, {0.f, -kTopMargin}, {1000.f, 300.f}, {0.5f, 1.f});
    top->setPivot({0.5f, 1.f});
    engine::Text* level = BuildMission(&top->object());
    const EnemyBar bar = BuildEnemyBar(&top->object());

    // Shards won so far, right of the bar.
    engine::Image* shardsPill = S::Panel("ShardsPill", &top->object(), {210.f, 96.f}, S::kPill, 48.f);
    S::Pin(shardsPill->object(), {0.5f, 1.f}, {325.f, -110.f});
    engine::Image* shardIcon = S::Icon("ShardIcon", &shardsPill->object(), S::SHARD_ICON, {78.f, 78.f});
    S::Pin(shardIcon->object(), {0.f, 0.5f}, {10.f, 0.f});
    engine::Text* shards = S::Label("ShardsCount", &shardsPill->object(), "0", 52.f, S::kShard, true,
                                    engine::TextAnchor::MiddleCenter);
    // Beside the icon, never under it: a long count shrinks rather than spill over the icon or the rim.
    shards->rectTransform()->setSizeDelta({106.f, 80.f});
    S::Pin(shards->object(), {1.f, 0.5f}, {-16.f, 0.f});
    shards->setAutoSize(true);
    shards->setFontSizeRange(30.f, 52.f);
    auto* bump = shards->object().addComponent<BrannicTools::Menus::Animations::AnimationPlayer>();
    bump->AnimationToPlay = BrannicTools::Menus::Animations::AnimationSettingsReader::Load("CounterBump");
    bump->SetPlayOnEnable(false);

    // Blobs left, bottom left under the throwing line.
    engine::Image* blobsPill = S::Panel("BlobsPill", bodyObject, {230.f, 118.f}, S::kPill, 59.f);
    S::Pin(blobsPill->object(), {0.f, 0.f}, {36.f, 64.f});
    engine::Image* blobIcon = S::Icon("BlobIcon", &blobsPill->object(), "art/blobs/Water1.svg", {92.f, 92.f});
    S::Pin(blobIcon->object(), {0.f, 0.5f}, {12.f, 2.f});
    engine::Text* blobCount = S::Label("BlobCount", &blobsPill->object(), "0", 64.f);
    blobCount->rectTransform()->setSizeDelta({120.f, 100.f});
    S::Pin(blobCount->object(), {1.f, 0.5f}, {-10.f, 0.f});

    // The low-blob warning beside the counter, beating to be noticed.
    engine::Image* warning = S::Panel("Warning", bodyObject, {420.f, 92.f}, S::kRed, 46.f);
    S::Pin(warning->object(), {0.f, 0.f}, {290.f, 78.f});
    S::Label("WarningText", &warning->object(), "Few blobs left!", 44.f)->rectTransform()->stretchToParent();
    auto* pulse = warning->object().addComponent<BrannicTools::Menus::Animations::AnimationPlayer>();
    pulse->AnimationToPlay = BrannicTools::Menus::Animations::AnimationSettingsReader::Load("ButtonIdle");

    // The goal banner, scaled in and out under the top row: above the enemy, clear of the aim line and of the
    // flights from the thrower, which end on the enemy's lower side.
    engine::Image* goal = S::Panel("GoalBanner", bodyObject, {kGoalSize.x, kGoalSize.y}, S::kGold, 36.f);
    // Pivot in the middle, so it pops in and out about its centre.
    goal->rectTransform()->setAnchors({0.5f, 1.f}, {0.5f, 1.f});
    goal->rectTransform()->setAnchoredPosition({0.f, -kGoalTop - kGoalSize.y * 0.5f});
    engine::Image* goalInner = S::Panel("GoalInner", &goal->object(), {0.f, 0.f}, S::kOrange, 28.f);
    goalInner->rectTransform()->stretchToParent();
    goalInner->rectTransform()->setOffsetMin({10.f, 10.f});
    goalInner->rectTransform()->setOffsetMax({-10.f, -10.f});
    engine::Text* goalText = S::Label("GoalText", &goal->object(), "Carve the monster away!", 48.f);
    goalText->rectTransform()->stretchToParent();
    // Room on both sides, so the words never touch the banner's rim.
    goalText->rectTransform()->setOffsetMin({36.f, 8.f});
    goalText->rectTransform()->setOffsetMax({-36.f, -8.f});

    // The shard bursts, drawn over everything else of the HUD.
    engine::Object* effects = &engine::UiBuilder::stretched("Effects", bodyObject)->object();
    auto* pooler = effects->addComponent<Game::UiParticlePooler>();
    pooler->SetTemplate(SHARD_BURST);
    pooler->SetAttractor(&shardIcon->object());
    pooler->SetPoolSize(kShardBursts);

    auto* menu = root.addComponent<UI::ProgressionMenu>();
    menu->basics.Body = body;
    menu->basics.TransitionIn = BrannicTools::Menus::Transitions::Transition::Load("HudDropIn");
    menu->basics.TransitionOut = BrannicTools::Menus::Transitions::Transition::Load("HudFadeOut");
    UI::ProgressionMenu::Links links;
    links.uiParticlePooler = pooler;
    links.canvas = canvas;
    links.level = level;
    links.blobCount = blobCount;
    links.blobIcon = blobIcon;
    links.shardsCount = shards;
    links.progressionFill = bar.fill;
    links.progressionPreFill = bar.preFill;
    links.prefillFxPos = bar.marker;
    links.goalText = goal->rectTransform();
    links.warning = &warning->object();
    links.shadesBumpAnimationPlayer = bump;
    links.shardsTarget = shardIcon->rectTransform();
    links.shardsCollect = ShardsCollect();
    menu->SetLinks(std::move(links));
    return &root;
}

void HudTemplate::Register(engine::Engine& engine) {
    engine.templates().add(NAME, &HudTemplate::Build);
    engine.templates().add(SHARD_BURST, &BuildShardBurst);
}

}  // namespace app
