#include "menus/transitions/Wait.h"

#include "engine/core/Engine.h"

namespace BrannicTools::Menus::Transitions {

void Wait::Play(Menu* menu, Callback callback) const {
    PlayTransition(menu, Waiting(duration, std::move(callback)));
}

void Wait::SetToFrom(Menu* menu) const {
    StopTransition(menu);
}

void Wait::SetToTo(Menu* menu) const {
    StopTransition(menu);
}

engine::Routine Wait::Waiting(float duration, Callback onEnd) {
    engine::Engine* engine = engine::Engine::currentOrNull();
    const std::int64_t startFrame = engine ? engine->time().frameCount() : 0;
    co_await engine::WaitSeconds{duration};
    // Routines started during a frame's updates are resumed by that same frame's routine pass: hold on until
    // the clock has moved to another frame.
    while (engine && engine->time().frameCount() == startFrame) co_await engine::NextFrame{};
    if (onEnd) onEnd();
}

}  // namespace BrannicTools::Menus::Transitions
