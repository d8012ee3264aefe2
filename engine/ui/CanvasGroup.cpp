/*
 * Works out the combined effect of nested canvas groups by walking from an object up through its
 * ancestors. Disabled groups are skipped, and a group that ignores its parents ends the walk.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace engine {

void CanvasGroup::setAlpha(float alpha) {
    // NaN and infinities become fully opaque instead of spreading through the multiplied alphas.
    alpha_ = std::isfinite(alpha) ? std::clamp(alpha, 0.f, 1.f) : 1.f;
}

bool CanvasGroup::allowsInteraction(const Object& object) {
    for (const Object* o = &object; o; o = o->parent())
        if (auto* g = o->getComponent<CanvasGroup>(); g && g->enabled()) {
            // The group's own flag is tested before ignoreParentGroups_, which cuts off only the
            // groups above it.
            if (!g->interactable_) return false;
            if (g->ignoreParentGroups_) return true;
        }
    return true;
}

bool CanvasGroup::allowsRaycasts(const Object& object) {
    for (const Object* o = &object; o; o = o->parent())
        if (auto* g = o->getComponent<CanvasGroup>(); g && g->enabled()) {
            if (!g->blocksRaycasts_) return false;
            if (g->ignoreParentGroups_) return true;
        }
    return true;
}

float CanvasGroup::inheritedAlpha(const Object& object) {
    float alpha = 1.f;
    for (const Object* o = &object; o; o = o->parent())
        if (auto* g = o->getComponent<CanvasGroup>(); g && g->enabled()) {
            // Multiplied before the break, so an ignoring group still applies its own alpha: 0.5
            // inside 0.5 gives 0.25, or 0.5 if the inner one ignores its parents.
            alpha *= g->alpha_;
            if (g->ignoreParentGroups_) break;
        }
    return alpha;
}

}  // namespace engine
