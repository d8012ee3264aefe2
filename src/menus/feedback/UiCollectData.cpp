#include "menus/feedback/UiCollectData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace BrannicTools::Menus::Animations {

float UiCollectData::RollHorizontalShift(engine::Random& random) const {
    return random.range(_horizontalShiftBounds.x, _horizontalShiftBounds.y);
}

float UiCollectData::RollVerticalShift(engine::Random& random) const {
    return random.range(_verticalShiftBounds.x, _verticalShiftBounds.y);
}

int UiCollectData::GetObjectsCount(float currency) const {
    const float span = _currencyAmount.y - _currencyAmount.x;
    // Equal bounds leave no range to place the currency in: the fewest objects.
    const float t = span == 0.f ? 0.f : std::clamp((currency - _currencyAmount.x) / span, 0.f, 1.f);
    const double count =
        _collectObjectsAmount.x + static_cast<double>(_collectObjectsAmount.y - _collectObjectsAmount.x) * t;
    // nearbyint rounds in the default mode, to nearest with halves to even (5.5 gives 6, 54.5 gives 54).
    return static_cast<int>(std::nearbyint(count));
}

engine::AnimationCurve UiCollectData::Arch() {
    engine::AnimationCurve curve;
    curve.addKey(0.f, 0.f);
    curve.addKey(0.5f, 1.f);
    curve.addKey(1.f, 0.f);
    return curve;
}

}  // namespace BrannicTools::Menus::Animations
