#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "menus/MenuInstance.h"

namespace engine {
class Camera;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Game::UI {

class CurrencyObject;

// A currency counter that runs towards new values, optionally with an icon flying in from a point of the
// world (the counter then bounces when the icon lands).
class MenuCurrencyInfo : public BrannicTools::Menus::MenuInstance<MenuCurrencyInfo> {
  public:
    static constexpr float REFRESH_TIME = 0.5f;
    static constexpr float kDefaultBounceDuration = 0.25f;

    // Authored links and settings.
    engine::Ref<engine::Text> _valueText;
    std::string _currencyObjectTemplate;  // the fly-in, carrying a CurrencyObject
    engine::Ref<engine::RectTransform> _iconTransform;
    engine::Ref<engine::RectTransform> _bounceTransform;
    float _bounceDuration = kDefaultBounceDuration;
    // Scale over the bounce; back to 1 at the end.
    engine::AnimationCurve _bounceCurve{{0.f, 1.f}, {0.5f, 1.25f}, {1.f, 1.f}};

    void SetInstantly(float value);
    void Refresh(float value);
    void Refresh(float value, const glm::vec3& fromWorldPosition);
    void RemoveCurrencyObject(CurrencyObject& currencyObject);

    float Value() const { return _value; }
    std::size_t LiveCurrencyObjects() const { return _allCurrencyObjects.size(); }

  protected:
    void OnHideEnd() override;

  private:
    void StartRefresh(float target);
    void StartBounce();
    engine::Routine RefreshRoutine(float target);
    engine::Routine BounceRoutine();
    void ShowValue();
    engine::Camera* MainCamera();

    float _value = 0.f;
    engine::RoutineHandle _refresh;
    engine::RoutineHandle _bounce;
    engine::Ref<engine::Camera> _camera;
    std::vector<engine::Ref<CurrencyObject>> _allCurrencyObjects;
};

}  // namespace Game::UI
