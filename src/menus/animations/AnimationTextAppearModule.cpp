/*
 * Drives the text's limit on visible characters. AddToInstance must run first: it stores the text
 * component and its original limit in the instance's initial state, where the other two methods
 * look them up. An element without a text component stores nothing, and the other two then do
 * nothing.
 */
#include "menus/animations/AnimationTextAppearModule.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/animations/AnimationInstance.h"

namespace BrannicTools::Menus::Animations {

namespace {
constexpr const char* TEXT = "Text";
constexpr const char* MAX_CHARACTER = "MaxCharacter";
}  // namespace

void AnimationTextAppearModule::AddToInstance(AnimationInstance& instance) const {
    engine::RectTransform* rt = instance.Rt();
    engine::Text* text = rt ? rt->getComponent<engine::Text>() : nullptr;
    if (!text) return;
    instance.InitialState().TryAddValue(TEXT, engine::Ref<engine::Text>(text));
    instance.InitialState().TryAddValue(MAX_CHARACTER, text->maxVisibleCharacters());
}

void AnimationTextAppearModule::RestoreToInitialState(AnimationInstance& instance) const {
    engine::Ref<engine::Text> text;
    int maxCharacters = 0;
    // The lookup can succeed and the reference still be empty, if the text was destroyed after it
    // was stored.
    if (instance.InitialState().TryGetValue(TEXT, text) && text &&
        instance.InitialState().TryGetValue(MAX_CHARACTER, maxCharacters))
        text->setMaxVisibleCharacters(maxCharacters);
}

void AnimationTextAppearModule::UpdateCallback(AnimationInstance& instance, float ratio) const {
    engine::Ref<engine::Text> text;
    if (!instance.InitialState().TryGetValue(TEXT, text) || !text) return;
    // The count is read on each update. With 10 characters and ratio 0.55, 5.5 rounds up to 6
    // shown, or 4.5 to 5 when reversed.
    const float shown = (_reversed ? 1.f - ratio : ratio) * static_cast<float>(text->characterCount());
    text->setMaxVisibleCharacters(static_cast<int>(std::ceil(shown)));
}

}  // namespace BrannicTools::Menus::Animations
