#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/data/Face.h"

namespace engine {
class Object;
}

namespace Game {

// The blob's expression: one child object per face, of which one shows at a time. It blinks every three or
// four seconds for as long as it is active.
class BlobFace : public engine::Cloneable<BlobFace> {
  public:
    // Names of the expression objects among the face's children; any of them may be missing.
    static constexpr const char* IDLE = "FaceIdle";
    static constexpr const char* BLINK = "FaceBlink";
    static constexpr const char* HAPPY = "FaceHappy";
    static constexpr const char* SAD = "FaceSad";
    static constexpr const char* STRESS = "FaceStress";
    static constexpr float kBlinkDuration = 0.3f;

    BlobFace() = default;
    // A copy finds the expression objects of its own tree.
    BlobFace(const BlobFace& other) : Cloneable(other) {}

    // Hides every expression, then shows the one for `face`: Idle, Happy, Sad and Hurt (the stress face)
    // become the current face; Blinking shows over the current one without replacing it; the others show
    // nothing.
    void SetFace(Face face);
    Face CurrentFace() const { return _currentFace; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;

  private:
    engine::Routine Blink();
    void StartBlinking();

    engine::Ref<engine::Object> _faceIdle;
    engine::Ref<engine::Object> _faceBliking;
    engine::Ref<engine::Object> _faceHappy;
    engine::Ref<engine::Object> _faceSad;
    engine::Ref<engine::Object> _faceStress;
    Face _currentFace = Face::Idle;
    bool _started = false;
};

}  // namespace Game
