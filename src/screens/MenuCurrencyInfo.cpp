/*
 * Drives a currency counter with two routines, one running the number and one scaling the bounce,
 * each restarted through its own handle so that two never compete. A plain Refresh starts both at
 * once. A Refresh with a world position starts the number and sends off an icon, whose landing
 * calls RemoveCurrencyObject and so the bounce. _value holds what is on show, even half-way
 * through a run, and OnHideEnd clears away the icons and routines.
 */
#include "screens/MenuCurrencyInfo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "camera/CameraManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/CurrencyObject.h"

namespace Game::UI {

// The running count has to stop first, or its next frame would overwrite the value set here.
void MenuCurrencyInfo::SetInstantly(float value) {
    if (_refresh) stopRoutine(_refresh);
    _refresh = {};
    _value = value;
    ShowValue();
}

// Rounds down, so 12.9 shows as 12 and a count going up does not show its target early.
void MenuCurrencyInfo::ShowValue() {
    if (engine::Text* text = _valueText.get())
        text->setText(std::to_string(static_cast<long long>(std::floor(_value))));
}

void MenuCurrencyInfo::Refresh(float value) {
    if (!object().activeInHierarchy()) return;
    StartRefresh(value);
    StartBounce();
}

void MenuCurrencyInfo::Refresh(float value, const glm::vec3& fromWorldPosition) {
    if (!object().activeInHierarchy()) return;
    engine::Object* created = _currencyObjectTemplate.empty()
                                  ? nullptr
                                  : engine().templates().instantiate(_currencyObjectTemplate, &object());
    CurrencyObject* flyIn = created ? created->getComponentInChildren<CurrencyObject>(true) : nullptr;
    if (flyIn) {
        // Listed before Move is called, so the landing callback finds the icon in the list however
        // soon it comes.
        _allCurrencyObjects.emplace_back(flyIn);
        engine::Camera* camera = MainCamera();
        const glm::vec3 from = camera ? camera->worldToScreenPoint(fromWorldPosition) : fromWorldPosition;
        // Without an icon transform the flight ends where it starts.
        const glm::vec3 to = _iconTransform ? _iconTransform->transform().position() : from;
        const engine::Ref<MenuCurrencyInfo> self(this);
        flyIn->Move(glm::vec3(from.x, from.y, 0.f), to, [self](CurrencyObject& landed) {
            if (self) self->RemoveCurrencyObject(landed);
        });
    } else if (created) {
        created->destroy();
    }
    // The bounce waits for the icon to land.
    StartRefresh(value);
}

void MenuCurrencyInfo::RemoveCurrencyObject(CurrencyObject& currencyObject) {
    // Drops the landed icon and, in the same pass, entries whose object has already gone.
    std::erase_if(_allCurrencyObjects, [&](const engine::Ref<CurrencyObject>& live) {
        return !live || live.get() == &currencyObject;
    });
    StartBounce();
}

void MenuCurrencyInfo::StartRefresh(float target) {
    if (_refresh) stopRoutine(_refresh);
    _refresh = startRoutine(RefreshRoutine(target));
}

void MenuCurrencyInfo::StartBounce() {
    if (_bounce) stopRoutine(_bounce);
    _bounce = startRoutine(BounceRoutine());
}

engine::Routine MenuCurrencyInfo::RefreshRoutine(float target) {
    const float start = _value;
    float elapsed = 0.f;
    while (elapsed < REFRESH_TIME) {
        _value = start + (target - start) * (elapsed / REFRESH_TIME);
        ShowValue();
        co_await engine::NextFrame{};
        elapsed += engine().time().deltaTime();
    }
    _value = target;
    ShowValue();
}

engine::Routine MenuCurrencyInfo::BounceRoutine() {
    const engine::Ref<engine::RectTransform> bounce(_bounceTransform);
    float elapsed = 0.f;
    while (elapsed < _bounceDuration && bounce) {
        bounce->transform().setLocalScale(glm::vec3(_bounceCurve.evaluate(elapsed / _bounceDuration)));
        co_await engine::NextFrame{};
        elapsed += engine().time().deltaTime();
    }
    if (bounce) bounce->transform().setLocalScale(glm::vec3(1.f));
}

engine::Camera* MenuCurrencyInfo::MainCamera() {
    // The camera is cached and looked up again once the reference is empty. The camera manager's
    // own camera comes first, then the engine's main one; the result can still be null, which the
    // caller handles.
    if (!_camera) {
        const auto* cameras = BrannicTools::CameraManager::CameraManager::Instance();
        _camera = cameras && cameras->Camera() ? cameras->Camera() : engine::Camera::main(engine());
    }
    return _camera.get();
}

void MenuCurrencyInfo::OnHideEnd() {
    Menu::OnHideEnd();
    for (const engine::Ref<CurrencyObject>& live : _allCurrencyObjects)
        if (live) live->RemoveNow();
    _allCurrencyObjects = {};
    if (_refresh) stopRoutine(_refresh);
    if (_bounce) stopRoutine(_bounce);
    _refresh = _bounce = {};
}

}  // namespace Game::UI
