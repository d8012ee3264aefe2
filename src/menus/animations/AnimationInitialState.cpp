/*
 * Captures a rectangle's placement at construction and collects further values by key, which
 * modules read back when they update or restore.
 */
#include "menus/animations/AnimationInitialState.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace BrannicTools::Menus::Animations {

AnimationInitialState::AnimationInitialState(const engine::RectTransform& rt)
    : _anchoredPosition(rt.anchoredPosition()),
      _localPosition(rt.transform().localPosition()),
      _localScale(rt.transform().localScale()),
      _localRotation(rt.transform().localRotation()) {}

// emplace leaves an existing entry untouched, so a repeated add cannot overwrite a start value.
bool AnimationInitialState::TryAddValue(const std::string& key, std::any value) {
    return _otherValues.emplace(key, std::move(value)).second;
}

}  // namespace BrannicTools::Menus::Animations
