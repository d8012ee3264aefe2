/*
 * Fits a rectangle to the usable part of the screen by turning the edge insets into rectangle
 * offsets. Enabling an area, a change of its dimensions or a new banner height only sets a mark;
 * LateUpdate clears the mark, recalculates and raises the shared event, so several changes in one
 * frame cost one pass. The banner height and the list of enabled areas are static, which lets one
 * call reach them all.
 */
#include "menus/widgets/SafeArea.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenArea.h"

namespace BrannicTools::Menus::Utils {

// Stores the height first, so an area enabled later picks it up through the mark OnEnable sets.
// Areas already enabled move in their next LateUpdate, not during this call.
void SafeArea::AdsHeightChanged(float adsHeight) {
    _adsHeight = adsHeight;
    for (const engine::Ref<SafeArea>& area : _safeAreas)
        if (SafeArea* a = area.get()) a->_updateRectThisFrame = true;
}

void SafeArea::Awake() {
    _rectTransform = getComponent<engine::RectTransform>();
    if (engine::Object* parent = object().parent())
        _parentRectTransform = parent->getComponent<engine::RectTransform>();
    _canvas = object().getComponentInParent<engine::Canvas>();
    if (engine::RectTransform* rect = _rectTransform.get())
        rect->dimensionsChanged.add(lifetime(), [this] { _updateRectThisFrame = true; });
}

void SafeArea::OnEnable() {
    // Entries whose area is gone are dropped here too, so the static list does not keep growing
    // with dead references.
    std::erase_if(_safeAreas, [](const engine::Ref<SafeArea>& a) { return !a; });
    _safeAreas.emplace_back(this);
    _updateRectThisFrame = true;
}

void SafeArea::OnDisable() {
    std::erase_if(_safeAreas, [this](const engine::Ref<SafeArea>& a) { return !a || a.get() == this; });
}

void SafeArea::OnDestroy() {
    _destroyed = true;
}

void SafeArea::LateUpdate() {
    if (!_updateRectThisFrame) return;
    // Cleared before the work, so a change reported by UpdateRect or by a listener marks the area
    // again instead of being lost.
    _updateRectThisFrame = false;
    UpdateRect();
    OnSafeAreaChanged.invoke();
}

void SafeArea::UpdateRect() {
    engine::RectTransform* rect = _rectTransform.get();
    if (_destroyed || !rect) return;
    const engine::Screen& screen = engine().screen();
    // Without a canvas one pixel counts as one unit; the lower bound keeps a zero scale from
    // dividing by zero.
    const float scale = std::max(_canvas ? _canvas->scaleFactor() : 1.f, 1e-6f);
    // The usable part of the screen in pixels, as insets from each edge, turned into canvas units.
    const engine::Rect area = engine::ScreenArea::safeArea(screen, _usingAdsHeight ? _adsHeight : 0.f);
    const float right = static_cast<float>(screen.width) - (area.x + area.width);
    const float top = static_cast<float>(screen.height) - (area.y + area.height);
    _newOffsetMin = glm::vec2(area.x, area.y) / scale;
    rect->setOffsetMin(_newOffsetMin);
    // The upper right offset points inwards, hence the minus sign. With scale 2, a top inset of
    // 100 pixels gives -50.
    rect->setOffsetMax(-glm::vec2(right, top) / scale);
}

engine::Rect SafeArea::GetScreenSafeAreaRelative(glm::vec2 size) const {
    const engine::Screen& screen = engine().screen();
    engine::Rect area{screen.safeArea.x, screen.safeArea.y, screen.safeArea.width, screen.safeArea.height};
    if (_usingAdsHeight) {
        // The banner takes its height from the bottom: the lower edge rises and the upper edge
        // stays. On a screen 2000 high, a safe area with y 100 and height 1800 and a banner of 200
        // become y 300 and height 1600; for size.y 200 that returns y 30 and height 160.
        area.height -= _adsHeight;
        area.y += _adsHeight;
    }
    const float w = static_cast<float>(std::max(screen.width, 1));
    const float h = static_cast<float>(std::max(screen.height, 1));
    return {size.x * area.x / w, size.y * area.y / h, size.x * area.width / w, size.y * area.height / h};
}

}  // namespace BrannicTools::Menus::Utils
