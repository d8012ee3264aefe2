/*
 * Hands the visible part of a transition to a state machine and uses a timed wait to decide when
 * it is over. The two run side by side without a link, so duration has to be set to fit the
 * authored animation.
 */
#include "menus/transitions/Animator.h"

#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "menus/Menu.h"
#include "menus/transitions/Wait.h"

namespace BrannicTools::Menus::Transitions {

void Animator::Play(Menu* menu, Callback callback) const {
    engine::Animator* machine =
        menu ? menu->object().getComponentInChildren<engine::Animator>(false) : nullptr;
    if (machine) {
        switch (parameterType) {
            case ParameterTypes::Float:
                machine->setFloat(parameterName, parameterValueFloat);
                break;
            case ParameterTypes::Int:
                machine->setInteger(parameterName, parameterValueInt);
                break;
            case ParameterTypes::Bool:
                machine->setBool(parameterName, parameterValueBool);
                break;
            case ParameterTypes::Trigger:
                // A trigger carries no value, so the three parameterValue fields are ignored here.
                machine->setTrigger(parameterName);
                break;
        }
    }
    PlayTransition(menu, Wait::Waiting(duration, std::move(callback)));
}

void Animator::SetToFrom(Menu* menu) const {
    // Ends the wait but leaves the state machine and its parameters untouched.
    StopTransition(menu);
}

void Animator::SetToTo(Menu* menu) const {
    StopTransition(menu);
}

}  // namespace BrannicTools::Menus::Transitions
