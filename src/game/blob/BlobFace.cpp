/*
 * Shows a face by switching child objects on and off, and runs an endless routine that blinks over
 * it. SetFace remembers the last lasting face, which Blink puts back after each blink. Awake has
 * to find the children before a face can show.
 */
#include "game/blob/BlobFace.h"

#include "engine/core/Engine.h"

namespace Game {

void BlobFace::Awake() {
    _faceIdle = object().findChild(IDLE);
    _faceBliking = object().findChild(BLINK);
    _faceHappy = object().findChild(HAPPY);
    _faceSad = object().findChild(SAD);
    _faceStress = object().findChild(STRESS);
}

void BlobFace::Start() {
    SetFace(Face::Idle);
    _started = true;
    StartBlinking();
}

// Routines stop with the object: a pooled blob that comes back blinks again.
void BlobFace::OnEnable() {
    // An enable that comes before Start finds the flag unset, so Start's routine does not get a
    // second one beside it.
    if (_started) StartBlinking();
}

void BlobFace::StartBlinking() {
    startRoutine(Blink());
}

engine::Routine BlobFace::Blink() {
    while (true) {
        co_await engine::WaitSeconds{static_cast<double>(engine().random().range(3, 5))};
        SetFace(Face::Blinking);
        co_await engine::WaitSeconds{kBlinkDuration};
        // Read after the wait: a face set during the blink is the one that stays.
        SetFace(_currentFace);
    }
}

void BlobFace::SetFace(Face face) {
    for (const auto* expression : {&_faceIdle, &_faceBliking, &_faceHappy, &_faceSad, &_faceStress})
        if (engine::Object* o = expression->get()) o->setActive(false);
    const engine::Ref<engine::Object>* shown = nullptr;
    switch (face) {
        case Face::Idle:
            shown = &_faceIdle;
            break;
        case Face::Blinking:
            shown = &_faceBliking;
            break;
        case Face::Happy:
            shown = &_faceHappy;
            break;
        case Face::Sad:
            shown = &_faceSad;
            break;
        case Face::Hurt:
            shown = &_faceStress;
            break;
        default:
            // All expressions are hidden by now and _currentFace is unchanged, so the next blink
            // brings the earlier face back.
            return;
    }
    if (engine::Object* o = shown->get()) o->setActive(true);
    if (face != Face::Blinking) _currentFace = face;
}

}  // namespace Game
