/*
 * Fades panels with tweens that carry the CanvasGroup as their target, which is how a later call
 * finds and kills the running fade.
 */
#include "screens/PanelFade.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/GroupFade.h"

namespace Game::UI {
namespace {

engine::TweenHandle FadeTo(engine::CanvasGroup& panel, float alpha) {
    // Has to come before the new tween, which gets the same target and would be killed with the
    // old one.
    panel.engine().tweens().killByTarget(&panel);
    return GroupFade::To(panel, alpha, PanelFade::kSeconds).setTarget(&panel);
}

}  // namespace

void PanelFade::In(engine::CanvasGroup* panel) {
    if (!panel) return;
    // Only an inactive panel starts from transparent; one caught while fading out keeps its alpha
    // and turns back from there.
    if (!panel->object().activeSelf()) panel->setAlpha(0.f);
    panel->object().setActive(true);
    FadeTo(*panel, 1.f);
}

void PanelFade::Out(engine::CanvasGroup* panel) {
    if (!panel || !panel->object().activeSelf()) return;
    const engine::Ref<engine::CanvasGroup> target(panel);
    FadeTo(*panel, 0.f).onComplete([target] {
        if (target) target->object().setActive(false);
    });
}

void PanelFade::HideNow(engine::CanvasGroup* panel) {
    if (!panel) return;
    panel->engine().tweens().killByTarget(panel);
    panel->setAlpha(0.f);
    panel->object().setActive(false);
}

}  // namespace Game::UI
