/*
 * Builds a tween that runs a canvas group's alpha from its present value to a target.
 */
#include "screens/GroupFade.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

namespace Game::UI {

engine::TweenHandle GroupFade::To(engine::CanvasGroup& group, float alpha, float seconds) {
    // Both closures hold this reference and test it, so a step that comes after the group is gone
    // reads 0 and writes nothing.
    const engine::Ref<engine::CanvasGroup> target(&group);
    return group.engine()
        .tweens()
        .to([target] { return target ? target->alpha() : 0.f; },
            [target](float value) {
                if (target) target->setAlpha(value);
            },
            alpha, seconds)
        .setUpdate(true)
        .link(group.lifetime());
}

}  // namespace Game::UI
