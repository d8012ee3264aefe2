/*
 * Shared groundwork for the transition kinds: it starts and stops their routines through the menu
 * manager and turns a menu into the part of its body that a kind animates. The part lookups go
 * through BodyOf and pass its null on, so callers must check the pointer. Timing helpers supply
 * the clock and the curve shaping.
 */
#include "menus/transitions/Transition.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "menus/Body.h"
#include "menus/Menu.h"
#include "menus/MenuManager.h"
#include "menus/transitions/TransitionReader.h"

namespace BrannicTools::Menus::Transitions {

std::shared_ptr<const Transition> Transition::Load(std::string_view name) {
    return TransitionReader::Load(name);
}

// The manager takes precedence; its slot is what StopTransition acts on. With neither a manager
// nor an engine, the routine is not started here.
void Transition::PlayTransition(Menu* menu, engine::Routine routine) {
    if (MenuManager* manager = MenuManager::Instance()) {
        manager->PlayTransition(menu, std::move(routine));
        return;
    }
    if (engine::Engine* engine = engine::Engine::currentOrNull())
        engine->routines().start(std::move(routine));
}

void Transition::StopTransition(Menu* menu) {
    if (MenuManager* manager = MenuManager::Instance()) manager->StopTransition(menu);
}

Body* Transition::BodyOf(Menu* menu) {
    if (!menu) return nullptr;
    Body* body = menu->basics.Body.get();
    // Only a menu that lacks a body is logged; a null menu returns quietly above.
    if (!body) engine::Log::warning("Menu " + menu->ID() + " has no Body to animate");
    return body;
}

engine::RectTransform* Transition::BodyRect(Menu* menu) {
    Body* body = BodyOf(menu);
    return body ? body->RectTransform() : nullptr;
}

engine::CanvasGroup* Transition::BodyGroup(Menu* menu) {
    Body* body = BodyOf(menu);
    return body ? body->CanvasGroup() : nullptr;
}

engine::Transform* Transition::BodyTransform(Menu* menu) {
    Body* body = BodyOf(menu);
    return body ? &body->transform() : nullptr;
}

double Transition::Now() {
    engine::Engine* engine = engine::Engine::currentOrNull();
    return engine ? engine->time().unscaledTime() : 0.0;
}

float Transition::Shape(const engine::AnimationCurve& curve, float t) {
    // The curve's result is not clamped, which lets an overshooting curve carry a value past its
    // end.
    return curve.empty() ? t : curve.evaluate(t);
}

float Transition::Clamp01(float t) {
    return std::clamp(t, 0.f, 1.f);
}

}  // namespace BrannicTools::Menus::Transitions
