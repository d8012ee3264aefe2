/*
 * Assembles the area where a capsule is opened: a room, the capsule with its cracks, clips and
 * particles, stands for two or three reward families, a camera of its own and a full-screen flash.
 * Helpers create the objects and return them; Build gathers them in Links structs and hands these
 * to the game components that run the scene. Animation clips reach their targets by path, such as
 * Blobs/Place7, so object names and curve paths have to change together. The camera starts
 * disabled, and the manager is created switched off and woken once it has its links.
 */
#include "app/CapsuleAreaAuthoring.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSceneAuthoring.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/blob/BlobTemplate.h"
#include "game/capsule/CapsuleCamera.h"
#include "game/capsule/CapsuleCracks.h"
#include "game/capsule/CapsuleFeedbacks.h"
#include "game/capsule/CapsuleLayer.h"
#include "game/capsule/CapsuleManager.h"
#include "game/capsule/CapsuleTransition.h"
#include "game/capsule/RewardStands.h"
#include "game/capsule/Stand.h"
#include "game/pools/BlobsPooler.h"
#include "progression/CapsuleSequence.h"

namespace app {
namespace {

constexpr const char* kCapsuleArt = "art/capsule/Capsule.svg";
constexpr const char* kCrackArt[] = {"art/capsule/Cracks1.svg", "art/capsule/Cracks2.svg",
                                     "art/capsule/Cracks3.svg"};
constexpr const char* kStandArt = "art/capsule/Stand.svg";
constexpr const char* kRoomArt = "art/capsule/Room.svg";
constexpr const char* kShineArt = "art/capsule/Shine.svg";
constexpr const char* kVortexArt = "art/capsule/Vortex.svg";
constexpr engine::Color kRoomColor = engine::Color::fromHex(0x1b1446ff);

// The camera looks at the area from its +z side, so its right is the world's -x: positions are written as
// the player sees them and turned here.
glm::vec3 Seen(float x, float y, float z = 0.f) {
    // A stand meant to appear on the left at x -3 is placed at x 3. Positions with x 0 look the
    // same either way, and some of them are written without this call.
    return {-x, y, z};
}

// Shared by the body and its crack layers, so that the cracks line up with the picture beneath
// them.
constexpr glm::vec2 kCapsuleSize{3.6f, 4.32f};
constexpr float kCapsuleY = 2.2f;
// Stands: their scale, and where the layouts put them (as seen).
constexpr float kStandScale = 2.f;
// Measured before the stand's scale, like the spacings below: at scale 2 the plinth is 3.5 wide
// and 1.75 high in the area, and neighbouring places are 0.6 apart.
constexpr glm::vec2 kPlinthSize{1.75f, 0.875f};
constexpr float kPlaceSpacing = 0.3f;
constexpr float kRowSpacing = 0.33f;
// Five places in three rows make 15, one row for each of the three fill clips, which start at
// places 0, 5 and 10. Changing either count means changing those clips.
constexpr int kPlacesPerRow = 5;
constexpr int kRows = 3;
// The same index in the Y and X arrays describes one stand: the first is in the middle and lowest,
// the other two are to its left and right and higher.
constexpr float kThreeStandsY[3] = {-3.3f, -2.4f, -2.4f};
constexpr float kThreeStandsX[3] = {0.f, -3.f, 3.f};
constexpr float kTwoStandsX[2] = {-2.f, 2.f};
constexpr float kTwoStandsY = -2.9f;
constexpr float kPopSeconds = 0.12f;
constexpr float kPopStagger = 0.08f;

engine::ParticleSystem* Effect(const char* name, engine::Object* parent, glm::vec3 at,
                               const std::function<void(engine::ParticleEmitter::Settings&)>& tune) {
    engine::Object* object = engine::Object::create(name, parent);
    object->transform().setLocalPosition(at);
    auto* fx = object->addComponent<engine::ParticleSystem>();
    engine::ParticleEmitter::Settings& s = fx->settings();
    // Set before tune runs, so an effect stays silent until something starts it unless its own
    // settings say otherwise, as those of Burst do.
    s.playOnAwake = false;
    tune(s);
    // One order for the effects made here, above the capsule body at 1 and its cracks at 2.
    fx->setSortingOrder(4);
    return fx;
}

engine::SpriteRenderer* Sprite(const char* name, engine::Object* parent, const std::string& art,
                               glm::vec2 size, glm::vec3 at, int order) {
    engine::Object* object = engine::Object::create(name, parent);
    object->transform().setLocalPosition(at);
    auto* sprite = object->addComponent<engine::SpriteRenderer>(art);
    sprite->setSize(size);
    sprite->setSortingOrder(order);
    return sprite;
}

// "Idle" bobs the model and puts it back whole after a burst; "Explode" swells it and makes it vanish.
void AddCapsuleClips(engine::Animation& animation) {
    auto idle = std::make_shared<engine::AnimationClip>(Game::CapsuleFeedbacks::IDLE_CLIP, true);
    // The height starts and ends at 0, so the bob repeats without a jump.
    idle->addCurve("Body", engine::AnimatedProperty::LocalPositionY,
                   engine::AnimationCurve({{0.f, 0.f}, {1.f, 0.12f}, {2.f, 0.f}}));
    // Explode leaves the body at scale 0 and Burst active. This curve and the next hold the
    // opposite values for the whole clip, so playing Idle is enough to make the capsule ready
    // again.
    idle->addCurve("Body", engine::AnimatedProperty::LocalScale,
                   engine::AnimationCurve::constant(0.f, 2.f, 1.f));
    idle->addCurve("Burst", engine::AnimatedProperty::Active,
                   engine::AnimationCurve::constant(0.f, 2.f, 0.f));
    animation.addClip(idle);
    auto explode = std::make_shared<engine::AnimationClip>(Game::CapsuleFeedbacks::EXPLODE_CLIP, false);
    // The body swells to 1.35 in 0.12 s and is gone at 0.3 s.
    explode->addCurve("Body", engine::AnimatedProperty::LocalScale,
                      engine::AnimationCurve({{0.f, 1.f}, {0.12f, 1.35f}, {0.3f, 0.f}}));
    // Burst stays active for 1.2 s, well past the body's end, because its particles are emitted at
    // time 0 and live up to 1.1 s; a shorter curve could cut them off.
    explode->addCurve("Burst", engine::AnimatedProperty::Active,
                      engine::AnimationCurve::constant(0.f, 1.2f, 1.f));
    animation.addClip(explode);
}

// Plain pointers to what Build has to link to the manager; the objects themselves belong to the
// tree under the area.
struct CapsuleParts {
    engine::Object* parent = nullptr;
    engine::Object* capsule = nullptr;
    Game::CapsuleFeedbacks* feedbacks = nullptr;
};

CapsuleParts BuildCapsule(engine::Object* area) {
    CapsuleParts parts;
    // The nesting is CapsuleParent, Capsule, Model, Body. The clips animate only Body and Burst,
    // so they do not touch the transforms of CapsuleParent and Capsule, which the manager is
    // given.
    parts.parent = engine::Object::create("CapsuleParent", area);
    parts.parent->transform().setLocalPosition(Seen(0.f, kCapsuleY));
    parts.capsule = engine::Object::create("Capsule", parts.parent);
    engine::Object* model = engine::Object::create("Model", parts.capsule);

    engine::Object* bodyObject = engine::Object::create("Body", model);
    auto* body = bodyObject->addComponent<engine::MeshRenderer>();
    body->setMesh(engine::Mesh::quad(kCapsuleSize));
    auto material = std::make_shared<engine::Material>("Capsule");
    material->setMainTexture(std::string(kCapsuleArt));
    // The capsule starts without cracks: this intensity is 0, and the crack layers below start at
    // alpha 0.
    material->setFloat(Game::CapsuleFeedbacks::CRACKS_INTENSITY, 0.f);
    body->setSharedMaterial(material);
    body->setSortingOrder(1);
    auto* cracks = bodyObject->addComponent<Game::CapsuleCracks>();
    cracks->SetBody(body);
    // The first crack draws the first layer, the second the next, and the swelling before the burst the last.
    const float bands[3][2] = {{0.f, 0.2f}, {0.2f, 0.5f}, {0.5f, 0.6f}};
    // The bands join end to start (0 to 0.2, 0.2 to 0.5, 0.5 to 0.6), so each layer takes over
    // where the one before it is complete. The layers are children of Body and so follow its
    // bobbing and swelling, and they lie 0.01 nearer to the camera.
    for (int k = 0; k < 3; ++k) {
        engine::SpriteRenderer* layer = Sprite(("Cracks" + std::to_string(k + 1)).c_str(), bodyObject,
                                               kCrackArt[k], kCapsuleSize, {0.f, 0.f, 0.01f}, 2);
        layer->setAlpha(0.f);
        cracks->AddLayer({layer, bands[k][0], bands[k][1]});
    }

    // Nothing calls for this effect by link: the Explode clip activates the object, and playing on
    // awake does the rest.
    engine::ParticleSystem* burst = Effect("Burst", model, {0.f, 0.f, 0.5f}, [](auto& s) {
        s.playOnAwake = true;
        s.duration = 0.5f;
        s.bursts = {{0.f, 60}};
        s.lifetimeMin = 0.5f, s.lifetimeMax = 1.1f;
        s.speedMin = 3.f, s.speedMax = 8.f;
        s.startSize = 0.5f, s.endSize = 0.05f;
        s.startColor = engine::Color::fromHex(0xfff1a8ff);
        s.endColor = engine::Color::fromHex(0xe25bd000);
        s.texture = kShineArt;
    });
    // Without this the burst would go off as soon as the area is built.
    burst->object().setActive(false);
    // No clip switches this one, so it keeps playOnAwake off and is handed to the feedbacks as a
    // link.
    engine::ParticleSystem* tap =
        Effect("TapFx", model, {0.f, 0.f, Game::CapsuleFeedbacks::kTapFxZ}, [](auto& s) {
            s.duration = 0.3f;
            s.bursts = {{0.f, 18}};
            s.lifetimeMin = 0.3f, s.lifetimeMax = 0.6f;
            s.speedMin = 2.f, s.speedMax = 4.f;
            s.startSize = 0.35f, s.endSize = 0.f;
            s.startColor = engine::Color::white();
            s.endColor = engine::Color::fromHex(0xffd24a00);
            s.texture = kShineArt;
        });

    // Sits on Model because the curve paths Body and Burst are relative to the object that carries
    // the animation.
    auto* animation = model->addComponent<engine::Animation>();
    AddCapsuleClips(*animation);
    parts.feedbacks = model->addComponent<Game::CapsuleFeedbacks>();

    // The effects from here on are siblings of Capsule, not children, so moving, scaling or hiding
    // the capsule leaves them alone.
    engine::Object* fxRoot = parts.parent;
    auto* capsuleFx = Effect("CapsuleFx", fxRoot, {0.f, -1.f, 0.3f}, [](auto& s) {
        s.looping = true;
        s.rateOverTime = 10.f;
        s.lifetimeMin = 1.f, s.lifetimeMax = 1.8f;
        s.speedMin = 0.6f, s.speedMax = 1.4f;
        s.shapeRadius = 1.6f;
        s.spreadDegrees = 40.f;
        s.startSize = 0.18f, s.endSize = 0.f;
        s.startColor = engine::Color::fromHex(0xffd9f6ff);
        s.endColor = engine::Color::fromHex(0xe25bd000);
    });
    // Almost no speed and a short life make sparkles that twinkle in place. At a rate of 1.6 and a
    // life of about 0.7 s, roughly one is visible at a time.
    auto shine = [&](const char* name, glm::vec3 at, float rate) {
        return Effect(name, fxRoot, at, [rate](auto& s) {
            s.looping = true;
            s.rateOverTime = rate;
            s.lifetimeMin = 0.5f, s.lifetimeMax = 0.9f;
            s.speedMin = 0.f, s.speedMax = 0.1f;
            s.shapeRadius = 0.4f;
            s.startSize = 0.6f, s.endSize = 0.f;
            s.startColor = engine::Color::white();
            s.endColor = engine::Color::fromHex(0xfff6c900);
            s.texture = kShineArt;
        });
    };
    auto* shine1 = shine("ShineFx1", Seen(-1.1f, 1.1f, 0.4f), 1.6f);
    auto* shine2 = shine("ShineFx2", Seen(1.2f, -0.4f, 0.4f), 1.2f);
    // Three particles a second that live 1.5 s each keep four or five large ones overlapping,
    // which reads as a steady glow. They do not move, only grow and fade, and lie behind the body.
    auto* glow = Effect("GlowFx", fxRoot, {0.f, 0.f, -0.5f}, [](auto& s) {
        s.looping = true;
        s.rateOverTime = 3.f;
        s.lifetimeMin = 1.5f, s.lifetimeMax = 1.5f;
        s.speedMin = 0.f, s.speedMax = 0.f;
        s.startSize = 5.5f, s.endSize = 6.5f;
        s.startColor = engine::Color::fromHex(0xe25bd040);
        s.endColor = engine::Color::fromHex(0xe25bd000);
    });
    // Both vortices differ only in colour, size and rate. Each particle shrinks to 30% of its
    // size, 3.2 to 0.96 for the plain one, and fades to its own colour at alpha 0, so the hue does
    // not shift on the way out.
    auto vortex = [&](const char* name, engine::Color color, float size, float rate) {
        return Effect(name, fxRoot, {0.f, 0.f, -0.2f}, [=](auto& s) {
            s.looping = true;
            s.rateOverTime = rate;
            s.lifetimeMin = 1.f, s.lifetimeMax = 1.4f;
            s.speedMin = 0.f, s.speedMax = 0.3f;
            s.startSize = size, s.endSize = size * 0.3f;
            s.startColor = color;
            s.endColor = engine::Color(color.r, color.g, color.b, 0.f);
            s.texture = kVortexArt;
        });
    };
    auto* vortexFx = vortex("VortexFx", engine::Color::fromHex(0xc9b8ffc0), 3.2f, 2.5f);
    auto* special = vortex("SpecialVortexFx", engine::Color::fromHex(0xffd24ae0), 4.4f, 4.f);

    Game::CapsuleFeedbacks::Links links;
    links.capsuleRenderer = body;
    links.animation = animation;
    links.tapFx = tap;
    links.capsuleFx = capsuleFx;
    links.shineFx1 = shine1;
    links.shineFx2 = shine2;
    links.glowFx = glow;
    links.vortexFx = vortexFx;
    links.specialVortexFx = special;
    parts.feedbacks->SetLinks(std::move(links));
    return parts;
}

// The clip popping in the places of one fill (five places from `first`), with a haptic at each pop.
std::shared_ptr<engine::AnimationClip> FillClip(const std::string& name, int first) {
    auto clip = std::make_shared<engine::AnimationClip>(name, false);
    for (int k = 0; k < Game::Stand::kBlobsPerReward; ++k) {
        // The pops overlap, since the stagger is shorter than a pop. For k = 2 the place starts to
        // grow at 0.16 s, peaks at 1.25 with its haptic at 0.28 s and settles at 1 at 0.40 s. The
        // key at time 0 keeps later places hidden until their turn.
        const float t = static_cast<float>(k) * kPopStagger;
        clip->addCurve("Blobs/Place" + std::to_string(first + k), engine::AnimatedProperty::LocalScale,
                       engine::AnimationCurve(
                           {{0.f, 0.f}, {t, 0.f}, {t + kPopSeconds, 1.25f}, {t + 2.f * kPopSeconds, 1.f}}));
        clip->addEvent(t + kPopSeconds, Game::Stand::BLOB_HAPTIC_EVENT);
    }
    return clip;
}

Game::Stand* BuildStand(const std::string& name, engine::Object* parent, glm::vec3 at) {
    engine::Object* root = engine::Object::create(name, parent);
    root->transform().setLocalPosition(at);
    // Positions below the root are in unscaled units and come out twice as large in the area.
    root->transform().setLocalScale(glm::vec3(kStandScale));
    engine::SpriteRenderer* plinth = Sprite("Plinth", root, kStandArt, kPlinthSize, {0.f, -0.12f, -0.1f}, 0);
    // The name is the first part of the clip paths. The carrier holds the places and the badge
    // point, so moving it lifts these together while the plinth and the XP anchor stay where they
    // are.
    engine::Object* carrier = engine::Object::create("Blobs", root);
    Game::Stand::Links links;
    links.blobsPosition = carrier;
    links.plinth = &plinth->object();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kPlacesPerRow; ++column) {
            // Counts along each row in turn: row 1, column 2 is place 7, which belongs to Fill2
            // (places 5 to 9).
            const int index = row * kPlacesPerRow + column;
            // Column 2 is the middle of a row, and odd rows are shifted by half a spacing so that
            // their blobs show between those in front. Place 7 is seen at x 0.15, y 0.53 and lies
            // 0.05 further back.
            engine::Object* place = engine::Object::create("Place" + std::to_string(index), carrier);
            // Rows further up stand further back.
            place->transform().setLocalPosition(
                Seen((static_cast<float>(column) - 2.f) * kPlaceSpacing + (row % 2 ? 0.15f : 0.f),
                     0.2f + static_cast<float>(row) * kRowSpacing, -0.05f * static_cast<float>(row)));
            // Places start invisible; the fill clips bring them up to 1.
            place->transform().setLocalScale(glm::vec3(0.f));
            links.blobsPositions.emplace_back(place);
        }
    }
    auto* animation = root->addComponent<engine::Animation>();
    auto reset = std::make_shared<engine::AnimationClip>("Reset", false);
    // A pose of a single moment that hides all 15 places. Each fill clip has curves only for its
    // own five, so rows filled earlier are left as they are, and clearing a stand takes this clip.
    for (int index = 0; index < kRows * kPlacesPerRow; ++index)
        reset->addCurve("Blobs/Place" + std::to_string(index), engine::AnimatedProperty::LocalScale,
                        engine::AnimationCurve::constant(0.f, 0.f, 0.f));
    animation->addClip(reset);
    animation->addClip(FillClip("Fill1", 0));
    animation->addClip(FillClip("Fill2", 5));
    animation->addClip(FillClip("Fill3", 10));
    links.animation = animation;
    // These strings have to match the names of the clips added above.
    links.animationClip1 = "Fill1";
    links.animationClip2 = "Fill2";
    links.animationClip3 = "Fill3";
    links.resetAnimationClip = "Reset";
    links.spotlightFx = Effect("SpotlightFx", root, {0.f, -0.1f, 0.1f}, [](auto& s) {
        s.looping = true;
        s.rateOverTime = 14.f;
        s.lifetimeMin = 1.f, s.lifetimeMax = 1.6f;
        s.speedMin = 0.6f, s.speedMax = 1.2f;
        s.shapeRadius = 0.8f;
        s.spreadDegrees = 20.f;
        s.startSize = 0.12f, s.endSize = 0.f;
        s.startColor = engine::Color::fromHex(0xfff1a8ff);
        s.endColor = engine::Color::fromHex(0xffd24a00);
    });
    // Over the first row of blobs, rising with them in the summary.
    engine::Object* badge = engine::Object::create("NewBadgePoint", carrier);
    badge->transform().setLocalPosition(Seen(0.f, 0.5f));
    links.newBadgeTransform = badge;
    // Hangs on the root and not on the carrier, so it stays below the plinth when the blobs rise.
    engine::Object* xp = engine::Object::create("XpViewPoint", root);
    xp->transform().setLocalPosition({0.f, -0.75f, 0.f});
    links.xpViewAnchor = xp;
    auto* stand = root->addComponent<Game::Stand>();
    stand->SetLinks(std::move(links));
    return stand;
}

Game::CapsuleTransition* BuildTransition() {
    engine::Canvas* canvas =
        engine::UiBuilder::canvas("TransitionCanvas", CapsuleAreaAuthoring::kTransitionSortingOrder);
    engine::Object& root = canvas->object();
    auto* veil = root.addComponent<engine::CanvasGroup>();
    // With alpha 0 and no raycasts, the canvas shows nothing and takes no touches even when it is
    // first activated; the flash image ignores touches as well.
    veil->setAlpha(0.f);
    veil->setBlocksRaycasts(false);
    engine::Image* flash =
        engine::UiBuilder::image("Flash", &root, engine::Color::fromHex(0xfff4fbff), {0.f, 0.f});
    flash->rectTransform()->stretchToParent();
    flash->setRaycastTarget(false);
    auto* transition = root.addComponent<Game::CapsuleTransition>();
    transition->SetVeil(veil);
    root.setActive(false);
    return transition;
}

}  // namespace

engine::Object* CapsuleAreaAuthoring::Build(engine::Engine& engine) {
    engine::Object* area = engine::Object::create("CapsuleArea");
    area->transform().setPosition(kOrigin);

    // A screen that reports no usable size would lead to a division by zero below, so a 9:16
    // portrait shape stands in.
    const float aspect = engine.screen().aspect() > 0.f ? engine.screen().aspect() : 9.f / 16.f;
    // Keeps both the wanted height and the wanted width in view. The narrower the screen, the more
    // height is needed to fit the width: at aspect 0.5 the half height is at least twice
    // kViewHalfWidth.
    const float halfHeight = std::max(kViewHalfHeight, kViewHalfWidth / aspect);
    // The distance at which the field of view spans exactly halfHeight above and below the centre
    // of the area's z 0 plane.
    const float distance = halfHeight / std::tan(glm::radians(GameSceneAuthoring::kFieldOfView) * 0.5f);
    // The room is far behind the capsule and covers whatever the view shows.
    const float roomDepth = 6.f;
    // The view widens with distance, so the room has to be larger than the view at the capsule: if
    // the camera stood 12 away, a room 6 further back would need 1.5 times the height.
    const float roomHalfHeight =
        (distance + roomDepth) * std::tan(glm::radians(GameSceneAuthoring::kFieldOfView) * 0.5f);
    // The width never falls below 0.75 of the height, so on a narrower screen such as 9:16 the
    // picture runs past the sides instead of being squeezed. A wider screen stretches it to fit.
    Sprite("Room", area, kRoomArt, {roomHalfHeight * 2.f * std::max(aspect, 0.75f), roomHalfHeight * 2.f},
           {0.f, 0.f, -roomDepth}, -100);

    const CapsuleParts capsule = BuildCapsule(area);

    // Both layouts are built up front, five stands in all, and RewardStands receives them as two
    // separate lists.
    engine::Object* three = engine::Object::create("ThreeStands", area);
    engine::Object* two = engine::Object::create("TwoStands", area);
    Game::RewardStands::Links standLinks;
    for (int k = 0; k < 3; ++k)
        standLinks.threeFamiliesStands.emplace_back(
            BuildStand("Stand3_" + std::to_string(k + 1), three, Seen(kThreeStandsX[k], kThreeStandsY[k])));
    for (int k = 0; k < 2; ++k)
        standLinks.twoFamiliesStands.emplace_back(
            BuildStand("Stand2_" + std::to_string(k + 1), two, Seen(kTwoStandsX[k], kTwoStandsY)));
    auto* pooler = engine::Object::create("BlobsPooler", area)->addComponent<Game::BlobsPooler>();
    pooler->SetPools(Game::BlobTemplate::Pools());
    standLinks.blobSpawner = pooler;
    auto* stands = area->addComponent<Game::RewardStands>();
    stands->SetLinks(std::move(standLinks));

    engine::Object* cameraObject = engine::Object::create("CapsuleCamera", area);
    cameraObject->transform().setLocalPosition({0.f, 0.f, distance});
    // Unrotated, the camera looks along +z, away from the area; the half turn makes it face back.
    // That turn is also why Seen mirrors x.
    cameraObject->transform().setLocalRotation(glm::angleAxis(glm::radians(180.f), glm::vec3(0.f, 1.f, 0.f)));
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->setFieldOfView(GameSceneAuthoring::kFieldOfView);
    // Beyond the capsule screen's canvas, which stands 100 units in front of the camera.
    camera->setFarClipPlane(200.f);
    camera->setDepth(10.f);
    camera->setBackgroundColor(kRoomColor);
    // This camera draws only the capsule layer, so an object in the area that is not on that layer
    // does not appear in its view.
    camera->setCullingMask(engine::Layers::maskOf(Game::CapsuleLayer::Index(engine)));
    // Nothing of the area is drawn through this camera until it is enabled.
    camera->setEnabled(false);
    cameraObject->addComponent<Game::CapsuleCamera>();

    // Reaches only what is in the tree at this point. Anything new that this camera should show
    // has to be created before this call or be given the layer itself; the manager object and the
    // transition canvas are made later.
    area->setLayerRecursively(Game::CapsuleLayer::Index(engine));

    // Linked before it wakes: its activation hands its events to the feedbacks.
    engine::Object* managerObject = engine::Object::create("CapsuleManager", area);
    managerObject->setActive(false);
    auto* manager = managerObject->addComponent<Game::CapsuleManager>();
    // Without a current sequence the manager is simply given no capsule data here.
    if (const Game::CapsuleSequence* sequence = Game::CapsuleSequence::Current())
        manager->SetCapsulesData(sequence->Capsules());
    Game::CapsuleManager::Links links;
    links.rewardStands = stands;
    links.capsuleParentTransform = capsule.parent;
    links.capsuleTransform = capsule.capsule;
    // Created only now, after the layer was applied to the area, and it comes back inactive.
    links.transitionAnimator = BuildTransition();
    links.capsuleFeedbacks = capsule.feedbacks;
    manager->SetLinks(std::move(links));
    managerObject->setActive(true);
    return area;
}

}  // namespace app
