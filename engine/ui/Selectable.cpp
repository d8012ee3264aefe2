/*
 * Pointer events set two flags, and the state to show is worked out afresh from them and from
 * interactability whenever it is needed. applyState turns that state into a tint on the target
 * graphic, either at once or as a fade that Update carries forward. shown_ remembers the last
 * state applied, which lets Update notice changes that came without an event. In a copied control
 * the target may be held as a path until Awake resolves it.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SubtreePath.h"

namespace engine {

// Pointer flags and fade progress are left at their defaults, so a copy of a pressed control
// starts unpressed. A target outside the source's subtree has no path and is shared with the
// source.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      colors_(other.colors_) {
    if (Graphic* g = other.targetGraphic_.get()) {
        targetPath_ = SubtreePath::of(other.object(), g->object());
        if (!targetPath_) targetGraphic_ = other.targetGraphic_;
    }
}

RectTransform* Selectable::rectTransform() const {
    return getComponent<RectTransform>();
}

bool Selectable::isInteractable() const {
    return interactable_ && CanvasGroup::allowsInteraction(object());
}

// Disabled is tested first and so wins over a held pointer. Sliding off a held control shows
// Normal, and sliding back shows Pressed again, because leaving does not clear pointerDown_.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!isInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!isInteractable()) return;
    pointerDown_ = true;
    applyState(false);
}

// Not guarded by isInteractable, unlike the press: a control disabled while held must still forget
// the press.
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    applyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    applyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    applyState(false);
}

void Selectable::Awake() {
    if (targetPath_) {
        Object* target = SubtreePath::resolve(object(), *targetPath_);
        // A path that leads nowhere gives null, and the fallback below then takes over.
        targetGraphic_ = target ? target->getComponent<Graphic>() : nullptr;
        targetPath_.reset();
    }
    // The usual set-up: the control's own image shows its state.
    if (!targetGraphic_) targetGraphic_ = getComponent<Graphic>();
}

void Selectable::OnEnable() {
    shown_ = currentSelectionState();
    applyState(true);
}

void Selectable::OnDisable() {
    // Cleared here so that a control enabled again does not come back looking pressed or hovered.
    pointerDown_ = pointerInside_ = false;
    fading_ = false;
    if (Graphic* g = targetGraphic_.get(); g && transition_ == Transition::ColorTint)
        g->setTint(Color::white());
}

void Selectable::Update() {
    // Interactability can change through alpha groups above without telling anyone: look each frame.
    if (currentSelectionState() != shown_) applyState(false);
    if (!fading_) return;
    Graphic* g = targetGraphic_.get();
    if (!g) {
        fading_ = false;
        return;
    }
    fadeElapsed_ += engine().time().unscaledDeltaTime();
    // The duration is read anew each frame: if it drops to 0 during a fade, t becomes 1 and the
    // fade ends without a division by zero.
    const float t = colors_.fadeDuration > 0.f ? std::min(fadeElapsed_ / colors_.fadeDuration, 1.f) : 1.f;
    g->setTint(Color::lerp(fadeFrom_, fadeTo_, t));
    if (t >= 1.f) fading_ = false;
}

Color Selectable::tintFor(SelectionState state) const {
    Color c = colors_.normalColor;
    switch (state) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            c = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors_.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors_.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors_.disabledColor;
            break;
    }
    const float m = colors_.colorMultiplier;
    return {std::min(c.r * m, 1.f), std::min(c.g * m, 1.f), std::min(c.b * m, 1.f), std::min(c.a * m, 1.f)};
}

void Selectable::applyState(bool instant) {
    // Recorded even when there is nothing to tint, otherwise Update would see a difference and
    // call this every frame.
    shown_ = currentSelectionState();
    Graphic* g = targetGraphic_.get();
    if (!g || transition_ != Transition::ColorTint) return;
    const Color target = tintFor(shown_);
    if (instant || colors_.fadeDuration <= 0.f) {
        g->setTint(target);
        fading_ = false;
        return;
    }
    // Starting from the tint on the graphic now lets an interrupted fade turn towards its new
    // colour without a jump.
    fadeFrom_ = g->tint();
    fadeTo_ = target;
    fadeElapsed_ = 0.f;
    fading_ = true;
}

}  // namespace engine
