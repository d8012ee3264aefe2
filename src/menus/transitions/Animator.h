#pragma once
#include <string>

#include "menus/transitions/Transition.h"

namespace BrannicTools::Menus::Transitions {

// Sets a parameter of the animation state machine under the menu (the first active one on the menu's object
// or below it), which plays the menu's authored show or hide, then waits like Wait. Without a state machine
// it only waits.
class Animator : public Transition {
  public:
    enum class ParameterTypes { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

    float duration = 0.25f;
    ParameterTypes parameterType = ParameterTypes::Trigger;
    std::string parameterName;
    float parameterValueFloat = 0.f;
    int parameterValueInt = 0;
    bool parameterValueBool = true;

    void Play(Menu* menu, Callback callback) const override;
    void SetToFrom(Menu* menu) const override;
    void SetToTo(Menu* menu) const override;
};

}  // namespace BrannicTools::Menus::Transitions
