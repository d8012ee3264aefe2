#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/tween/AnimationCurve.h"

namespace engine {
class Random;
}

namespace BrannicTools::Menus::Animations {

// How one collect effect flies: how many small images for how much currency, how they are launched over time,
// how long each flight lasts and how it bends sideways and up on its way. Authored once and shared read-only;
// the fields keep their authored names.
class UiCollectData {
  public:
    float _initialDelay = 0.f;
    std::string _prefab;  // template name; the object must carry a UiCollectObject
    int _prewarmObjectsCount = 0;
    float _spawnDuration = 0.5f;                // every object is launched within it
    glm::vec2 _currencyAmount{10.f, 1000.f};    // (min, max) currency
    glm::ivec2 _collectObjectsAmount{10, 100};  // (min, max) objects for that range
    float _duration = 0.5f;                     // flight of one object
    engine::AnimationCurve _moveCurve = engine::AnimationCurve::linear(0.f, 0.f, 1.f, 1.f);
    glm::vec2 _horizontalShiftBounds{-1.f, 1.f};
    engine::AnimationCurve _horizontalShiftCurve = Arch();
    glm::vec2 _verticalShiftBounds{-1.f, 1.f};
    engine::AnimationCurve _verticalShiftCurve = Arch();

    float TotalDuration() const { return _initialDelay + _spawnDuration + _duration; }
    // A fresh draw from the bounds on every call.
    float RollHorizontalShift(engine::Random& random) const;
    float RollVerticalShift(engine::Random& random) const;
    // The objects shown for an amount of currency: the currency's place in its range mapped onto the object
    // range, rounded to the nearest whole number with halves to even.
    int GetObjectsCount(float currency) const;

    // 0 at both ends, 1 half way: the default sideways and vertical offsets.
    static engine::AnimationCurve Arch();
};

using UiCollectDataPtr = std::shared_ptr<const UiCollectData>;

}  // namespace BrannicTools::Menus::Animations
