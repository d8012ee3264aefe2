#include "screens/FamilyPreview.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/blob/BlobTemplate.h"
#include "game/data/GameDatabase.h"
#include "game/enemy/CraterTemplates.h"
#include "screens/PreviewPiece.h"

namespace Game::UI {
namespace {

// Far from every view of the game scene, so only the preview's camera ever sees the stage.
constexpr glm::vec3 kStagePosition{-1000.f, 1000.f, 0.f};
constexpr float kViewHalfHeight = 2.f;
constexpr float kCameraDistance = 10.f;
// The piece of body, wide enough for a level-1 crater of every family to bite into it, not through it.
constexpr glm::vec2 kPieceSize{3.4f, 1.9f};
constexpr glm::vec2 kPieceCentre{0.f, 0.95f};
constexpr const char* kPieceMaterial = "EnemySkinSpots";
// The enemies' skins are white and tinted by their data; the preview's piece wears the first enemy's green.
constexpr engine::Color kPieceTint = engine::Color::fromHex(0x8fd14fff);
constexpr float kPieceBottom = kPieceCentre.y - kPieceSize.y * 0.5f;
constexpr float kStuckX = 0.25f;
constexpr float kWaitY = -1.65f;
// The waiting blob sways as the finger would slide it, before it is thrown.
constexpr float kSwayAmplitude = 0.35f;
// The new blob settles into the crater it just made.
constexpr float kSettleSeconds = 0.5f;
constexpr float kPopSeconds = 0.25f;

float Radius(int level) {
    return BlobTemplate::Radius(level);
}

glm::vec2 StuckPosition() {
    return {kStuckX, kPieceBottom - Radius(1) * 0.8f};
}

glm::vec2 ContactPoint() {
    return StuckPosition() - glm::vec2(0.f, Radius(1));
}

// The picture of a blob from the game's blob template: its body (sprite, idle bounce, blinking face)
// without the physics, which the stage does not play.
engine::Object* BlobVisual(engine::Engine& engine, BlobFamily family, int level, engine::Object* parent) {
    engine::Object* holder = engine.createObject("PreviewBlobHolder", parent);
    holder->setActive(false);
    engine::Object* blob = engine.templates().instantiate(BlobTemplate::Name(family, level), holder);
    engine::Object* body = blob ? blob->findChild(BlobTemplate::BODY) : nullptr;
    if (body) {
        body->setParent(parent, false);
        body->setName("Blob" + std::to_string(level));
    }
    holder->destroy();
    return body;
}

void Place(const engine::Ref<engine::Object>& object, glm::vec2 position, float scale = 1.f) {
    if (engine::Object* o = object.get()) {
        o->transform().setLocalPosition({position, 0.f});
        o->transform().setLocalScale(glm::vec3(scale));
    }
}

// The larger side of the image on the screen, in pixels.
int DisplayedPixels(const engine::RawImage& image) {
    const engine::RectTransform* rect = image.rectTransform();
    if (!rect) return FamilyPreview::kTextureSize;
    rect->applyLayoutChain();
    const auto corners = rect->worldCorners();
    const glm::vec2 size = glm::abs(glm::vec2(corners[2] - corners[0]));
    return static_cast<int>(std::ceil(std::max(size.x, size.y)));
}

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.get()) o->setActive(shown);
}

}  // namespace

void FamilyPreview::SetFamily(BlobFamily family) {
    // A new family is a new picture: the old one is dropped, not shown for a frame with the wrong blobs.
    if (_texture) _texture->release();
    _family = family;
    if (_stage) BuildActors();
    Reset();
}

void FamilyPreview::Play() {
    if (!_family) return;
    if (!_stage) {
        BuildStage();
        BuildActors();
        Reset();
    }
    _stage->setActive(true);
    if (engine::RawImage* image = _image.get()) {
        image->setTexture(_texture);
        // Sharp on every screen: the picture has as many pixels as the screen gives it.
        const int pixels = std::clamp(DisplayedPixels(*image), kMinTextureSize, kMaxTextureSize);
        if (_texture->width() != pixels) _texture->resize(pixels, pixels);
    }
    _playing = true;
    _loops = 0;
}

void FamilyPreview::Stop() {
    _playing = false;
    if (engine::Object* stage = _stage.get()) stage->setActive(false);
}

void FamilyPreview::BuildStage() {
    engine::Engine& e = engine();
    engine::Object* stage = e.createObject("FamilyPreviewStage");
    // The play scene is rebuilt for every level; the stage belongs to this screen, not to it.
    stage->dontDestroyOnLoad();
    stage->transform().setPosition(kStagePosition);
    stage->setActive(false);
    _stage = stage;

    if (!_texture)
        _texture = std::make_shared<engine::RenderTexture>(kTextureSize, kTextureSize, "FamilyPreview");
    engine::Object* cameraObject = e.createObject("PreviewCamera", stage);
    cameraObject->transform().setLocalPosition({0.f, 0.f, -kCameraDistance});
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->setOrthographic(true);
    camera->setOrthographicSize(kViewHalfHeight);
    camera->setNearClipPlane(0.1f);
    camera->setFarClipPlane(kCameraDistance * 2.f);
    camera->setBackgroundColor(_background);
    camera->setTargetTexture(_texture);
    _camera = camera;

    engine::Object* piece = e.createObject("EnemyPiece", stage);
    piece->transform().setLocalPosition({kPieceCentre, 0.f});
    auto* renderer = piece->addComponent<engine::MeshRenderer>();
    const GameDatabase* database = GameDatabase::Current();
    const auto material = database ? database->FindMaterial(kPieceMaterial) : nullptr;
    auto own = material ? std::make_shared<engine::Material>(*material)
                        : std::make_shared<engine::Material>(kPieceMaterial);
    own->setColor(kPieceTint);
    renderer->setSharedMaterial(std::move(own));
    _piece = renderer;
}

void FamilyPreview::ClearActors() {
    if (engine::Object* actors = _actors.get()) actors->destroy();
    _actors.reset();
    _waiting.reset();
    _stuck.reset();
    _mergedBlob.reset();
    _fx.reset();
}

void FamilyPreview::BuildActors() {
    ClearActors();
    if (!_stage || !_family) return;
    engine::Engine& e = engine();
    engine::Object* actors = e.createObject("Actors", _stage.get());
    _actors = actors;
    _stuck = BlobVisual(e, *_family, 1, actors);
    _waiting = BlobVisual(e, *_family, 1, actors);
    _mergedBlob = BlobVisual(e, *_family, 2, actors);
    if (engine::Object* fx = e.templates().instantiate(BlobTemplate::FxName(*_family, 1), actors)) {
        _fx = fx->getComponent<engine::ParticleSystem>();
        fx->setActive(false);
    }
}

void FamilyPreview::Reset() {
    _time = 0.f;
    _merged = false;
    if (engine::MeshRenderer* piece = _piece.get())
        piece->setMesh(PreviewPiece::Build(PreviewPiece::Outline(kPieceSize), {}, kPieceSize));
    Show(_stuck, true);
    Show(_waiting, true);
    Show(_mergedBlob, false);
    Place(_stuck, StuckPosition());
    Pose();
}

void FamilyPreview::Merge() {
    _merged = true;
    Show(_stuck, false);
    Show(_waiting, false);
    const glm::vec2 contact = ContactPoint();
    if (engine::ParticleSystem* fx = _fx.get()) {
        fx->object().transform().setLocalPosition({contact, 0.f});
        fx->object().setActive(true);
        fx->play();
    }
    if (engine::MeshRenderer* piece = _piece.get()) {
        // The crater of a level-1 merge of the family, centred where the two blobs met, in the piece's space.
        std::vector<glm::vec2> cut = CraterTemplates::CutShape(*_family, 1);
        for (glm::vec2& p : cut) p += contact - kPieceCentre;
        piece->setMesh(PreviewPiece::Build(PreviewPiece::Outline(kPieceSize), cut, kPieceSize));
    }
    Show(_mergedBlob, true);
}

void FamilyPreview::Pose() {
    const float r = Radius(1);
    if (!_merged) {
        const glm::vec2 stuck = StuckPosition();
        const float contactY = stuck.y - 2.f * r;
        glm::vec2 waiting{0.f, kWaitY};
        if (_time < kThrowAt) {
            // Slides under the stuck blob the way the finger aims, then waits a beat.
            const float aim = std::min(_time / (kThrowAt * 0.8f), 1.f);
            waiting.x = kStuckX + kSwayAmplitude * std::cos(aim * 3.14159265f) * (1.f - aim);
        } else {
            const float t = std::clamp((_time - kThrowAt) / (kHitAt - kThrowAt), 0.f, 1.f);
            waiting = {kStuckX, kWaitY + (contactY - kWaitY) * t * t};
        }
        Place(_waiting, waiting);
        return;
    }
    // The new blob pops out where the two met and is pulled into the crater.
    const float since = _time - kHitAt;
    const float pop = std::clamp(since / kPopSeconds, 0.f, 1.f);
    const float settle = std::clamp(since / kSettleSeconds, 0.f, 1.f);
    const glm::vec2 from = ContactPoint();
    const glm::vec2 to = from + glm::vec2(0.f, CraterTemplates::Radius(*_family, 1) - Radius(2) * 0.8f);
    Place(_mergedBlob, from + (to - from) * (1.f - (1.f - settle) * (1.f - settle)), pop);
}

void FamilyPreview::Update() {
    if (!_playing || !_family) return;
    _time += engine().time().unscaledDeltaTime();
    if (_time >= kLoopSeconds) {
        ++_loops;
        Reset();
        return;
    }
    if (!_merged && _time >= kHitAt) Merge();
    Pose();
}

void FamilyPreview::OnDestroy() {
    if (engine::Object* stage = _stage.get()) stage->destroy();
}

}  // namespace Game::UI
