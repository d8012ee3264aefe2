#include "screens/CurrencyObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace Game::UI {

void CurrencyObject::Move(const glm::vec3& from, const glm::vec3& to, EndCallback onEnd) {
    _onEnd = std::move(onEnd);
    _from = from;
    _to = to;
    _elapsed = 0.f;
    transform().setPosition(from);
    // An inactive object never runs its steps; it waits where it was put.
    _moving = object().activeInHierarchy();
}

void CurrencyObject::RemoveNow() {
    object().destroy();
}

void CurrencyObject::FixedUpdate() {
    if (!_moving) return;
    _elapsed += engine().time().fixedDeltaTime();
    if (_elapsed < _moveDuration) {
        const float t = std::clamp(_moveCurve.evaluate(_elapsed / _moveDuration), 0.f, 1.f);
        transform().setPosition(_from + (_to - _from) * t);
        return;
    }
    transform().setPosition(_to);
    _moving = false;
    // Taken first: the callback may destroy this object or move it again.
    EndCallback onEnd = std::move(_onEnd);
    _onEnd = nullptr;
    if (onEnd) onEnd(*this);
    object().destroy();
}

void CurrencyObject::OnDisable() {
    _moving = false;
    _onEnd = nullptr;
}

}  // namespace Game::UI
