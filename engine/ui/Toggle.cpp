/*
 * Keeps an on/off value and shows it through the alpha of a graphic's tint. Changes of value go
 * through showGraphic, which sets the target alpha and either jumps to it or leaves Update to fade
 * there.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/SubtreePath.h"

namespace engine {

// A graphic with a path below the source object is stored as that path, and Awake looks up the
// copy's counterpart; otherwise both share the graphic. onValueChanged is not in the list, so the
// copy starts with a default event.
Toggle::Toggle(const Toggle& other)
    : Cloneable<Toggle, Selectable>(other),
      isOn_(other.isOn_),
      toggleTransition_(other.toggleTransition_),
      graphicAlpha_(other.graphicAlpha_),
      graphicTarget_(other.graphicTarget_) {
    if (Graphic* g = other.graphic_.get()) {
        graphicPath_ = SubtreePath::of(other.object(), g->object());
        if (!graphicPath_) graphic_ = other.graphic_;
    }
}

void Toggle::Awake() {
    Selectable::Awake();
    if (graphicPath_) {
        Object* target = SubtreePath::resolve(object(), *graphicPath_);
        graphic_ = target ? target->getComponent<Graphic>() : nullptr;
        graphicPath_.reset();
    }
}

void Toggle::setIsOn(bool on) {
    // Setting the same value again raises nothing, which also stops a listener that sets it back
    // to the current value from looping.
    if (on == isOn_) return;
    isOn_ = on;
    showGraphic(toggleTransition_ == ToggleTransition::None);
    onValueChanged.invoke(isOn_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showGraphic(true);
}

void Toggle::setGraphic(Graphic* graphic) {
    graphic_ = graphic;
    showGraphic(true);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Jumps to the final alpha, so a fade cut short by disabling does not resume.
    showGraphic(true);
}

void Toggle::Update() {
    Selectable::Update();
    if (graphicAlpha_ == graphicTarget_) return;
    const float step = engine().time().unscaledDeltaTime() / FADE_SECONDS;
    // A frame of 0.02 s moves the alpha by 0.2, so a full fade takes about five. min and max land
    // exactly on the target, which lets the equality test above end the fade.
    graphicAlpha_ = graphicAlpha_ < graphicTarget_ ? std::min(graphicAlpha_ + step, graphicTarget_)
                                                   : std::max(graphicAlpha_ - step, graphicTarget_);
    if (Graphic* g = graphic_.get()) {
        Color t = g->tint();
        t.a = graphicAlpha_;
        g->setTint(t);
    }
}

void Toggle::showGraphic(bool instant) {
    graphicTarget_ = isOn_ ? 1.f : 0.f;
    if (instant) graphicAlpha_ = graphicTarget_;
    if (Graphic* g = graphic_.get()) {
        Color t = g->tint();
        t.a = graphicAlpha_;
        g->setTint(t);
    }
}

}  // namespace engine
