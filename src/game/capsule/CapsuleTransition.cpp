/*
 * Runs the flash as two chained fades that share one tween handle. Play raises the veil, and the
 * end of that fade calls Uncover, which switches the view and lowers the veil again. With no veil,
 * both halves collapse into one immediate call that still raises the event.
 */
#include "game/capsule/CapsuleTransition.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "game/capsule/CapsuleCamera.h"
#include "screens/GroupFade.h"

namespace Game {

void CapsuleTransition::OnDestroy() {
    _fade.kill();
}

void CapsuleTransition::Play() {
    object().setActive(true);
    _playing = true;
    _fade.kill();
    engine::CanvasGroup* veil = _veil.get();
    if (!veil) {
        Uncover();
        return;
    }
    veil->setAlpha(0.f);
    const engine::Ref<CapsuleTransition> self(this);
    _fade = UI::GroupFade::To(*veil, 1.f, kCoverSeconds).onComplete([self] {
        if (self) self->Uncover();
    });
}

void CapsuleTransition::Uncover() {
    CapsuleCamera::SetViewShown(true);
    engine::CanvasGroup* veil = _veil.get();
    if (!veil) {
        _playing = false;
        OnTransitionEnd.invoke();
        return;
    }
    const engine::Ref<CapsuleTransition> self(this);
    _fade = UI::GroupFade::To(*veil, 0.f, kUncoverSeconds).onComplete([self] {
        if (!self) return;
        // Cleared before the event so a listener already sees IsPlaying() as false.
        self->_playing = false;
        self->OnTransitionEnd.invoke();
    });
}

}  // namespace Game
