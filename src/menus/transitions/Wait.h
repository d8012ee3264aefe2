#pragma once
#include "menus/transitions/Transition.h"

namespace BrannicTools::Menus::Transitions {

// Changes nothing; ends after a number of seconds of game time (scaled, so a paused game keeps waiting). The
// end always comes on a later frame than Play, even after 0 seconds.
class Wait : public Transition {
  public:
    float duration = 0.25f;

    void Play(Menu* menu, Callback callback) const override;
    void SetToFrom(Menu* menu) const override;
    void SetToTo(Menu* menu) const override;

    static engine::Routine Waiting(float duration, Callback onEnd);
};

}  // namespace BrannicTools::Menus::Transitions
