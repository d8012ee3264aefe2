/*
 * Glides a fill bar to each new value, keeping _currentValue in step with the bar so that an
 * interrupted glide resumes from what is on show.
 */
#include "screens/MenuLevelProgress.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI {

void MenuLevelProgress::Setup(int level) {
    // A glide left running would overwrite the empty bar on its next frame.
    stopRoutine(_refresh);
    _currentValue = 0.f;
    if (engine::Image* fill = _links.fillMask.get()) fill->setFillAmount(0.f);
    if (engine::Text* text = _links.levelInfoText.get())
        text->setText(level > 0 ? std::to_string(level) : "");
}

void MenuLevelProgress::Refresh(float value) {
    if (!object().activeInHierarchy()) return;
    stopRoutine(_refresh);
    _refresh = startRoutine(RefreshRoutine(_currentValue, value));
}

// Linear on unscaled time: from 0.2 to 0.8, the bar stands at 0.5 after 0.075 of the 0.15 seconds.
engine::Routine MenuLevelProgress::RefreshRoutine(float from, float to) {
    float elapsed = 0.f;
    while (elapsed < REFRESH_TIME) {
        _currentValue = from + (to - from) * (elapsed / REFRESH_TIME);
        if (engine::Image* fill = _links.fillMask.get()) fill->setFillAmount(_currentValue);
        co_await engine::NextFrame{};
        elapsed += engine().time().unscaledDeltaTime();
    }
    _currentValue = to;
    if (engine::Image* fill = _links.fillMask.get()) fill->setFillAmount(to);
}

}  // namespace Game::UI
