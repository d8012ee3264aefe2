#pragma once
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "game/data/BlobFamily.h"

namespace engine {
class Camera;
class MeshRenderer;
class Object;
class ParticleSystem;
class RawImage;
class RenderTexture;
}  // namespace engine

namespace Game::UI {

// The info screen's moving picture of a family at play, drawn live every frame into a texture that the
// screen shows: on a small stage far from the playfield, one blob of the family idles under a piece of enemy
// body where another already sticks, is thrown, and the two merge into a blob of the next level while the
// explosion carves the family's crater out of the piece; then the scene starts over. The stage is built from
// the game's own blob and effect templates and crater shapes, so the preview is what play looks like.
//
// The stage exists while the component does and runs only between Play and Stop.
class FamilyPreview : public engine::Component {
  public:
    // Timeline of one loop, in seconds of real time (the home screen may run with the game paused).
    static constexpr float kThrowAt = 1.1f;
    static constexpr float kHitAt = 1.45f;
    static constexpr float kLoopSeconds = 3.8f;
    // The picture's side before it is first shown, and the range it is kept in once it knows its size.
    static constexpr int kTextureSize = 512;
    static constexpr int kMinTextureSize = 128;
    static constexpr int kMaxTextureSize = 1024;

    // Authored.
    engine::Ref<engine::RawImage> _image;
    engine::Color _background = engine::Color::fromHex(0x2d2366ff);

    void SetFamily(BlobFamily family);
    void Play();
    void Stop();

    std::optional<BlobFamily> Family() const { return _family; }
    bool IsPlaying() const { return _playing; }
    // Seconds into the current loop, and loops completed since Play (tests).
    float LoopTime() const { return _time; }
    int Loops() const { return _loops; }
    bool HasMerged() const { return _merged; }
    const std::shared_ptr<engine::RenderTexture>& Texture() const { return _texture; }
    engine::Object* Stage() const { return _stage.get(); }

    void Update() override;
    void OnDestroy() override;

  private:
    void BuildStage();
    void BuildActors();
    void ClearActors();
    void Reset();
    void Merge();
    void Pose();

    std::optional<BlobFamily> _family;
    std::shared_ptr<engine::RenderTexture> _texture;
    engine::Ref<engine::Object> _stage;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::MeshRenderer> _piece;
    engine::Ref<engine::Object> _actors;
    engine::Ref<engine::Object> _waiting;
    engine::Ref<engine::Object> _stuck;
    engine::Ref<engine::Object> _mergedBlob;
    engine::Ref<engine::ParticleSystem> _fx;
    float _time = 0.f;
    int _loops = 0;
    bool _playing = false;
    bool _merged = false;
};

}  // namespace Game::UI
