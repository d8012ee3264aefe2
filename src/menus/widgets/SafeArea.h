#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Rect.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace BrannicTools::Menus::Utils {

// Keeps a screen's content inside the screen's safe area (clear of notches and system bars) and above the
// banner advertisement. Its rectangle should stretch over a full-screen parent (the menu's canvas root); late
// in the frame after a change it sets its offsets so the rectangle covers exactly the usable part.
class SafeArea : public engine::Cloneable<SafeArea> {
  public:
    SafeArea() = default;
    // A copy has its own links and marks; it keeps the setting.
    SafeArea(const SafeArea& other)
        : engine::Cloneable<SafeArea>(other), _usingAdsHeight(other._usingAdsHeight) {}

    // Raised after any safe area changed its rectangle.
    static inline engine::Event<> OnSafeAreaChanged;

    // The banner's height in screen pixels (0 when no banner shows); every enabled safe area updates.
    static void AdsHeightChanged(float adsHeight);
    static float AdsHeight() { return _adsHeight; }

    // Keep room for the banner (default true).
    bool _usingAdsHeight = true;

    // The screen's safe area (less the banner when this one keeps room for it) scaled from screen pixels to
    // size (x, y, width, height).
    engine::Rect GetScreenSafeAreaRelative(glm::vec2 size) const;
    // The offsets last applied (lower left).
    const glm::vec2& NewOffsetMin() const { return _newOffsetMin; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void UpdateRect();

    static inline std::vector<engine::Ref<SafeArea>> _safeAreas;
    static inline float _adsHeight = 0.f;

    bool _destroyed = false;
    bool _updateRectThisFrame = false;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _parentRectTransform;
    engine::Ref<engine::Canvas> _canvas;
    glm::vec2 _newOffsetMin{0.f};
};

}  // namespace BrannicTools::Menus::Utils
