/*
 * Shows and hides the loading cover by switching its object on and off, and passes progress and
 * text to the linked widgets. Each widget is checked before use, so a screen without a bar or text
 * still works. The bar itself stores the progress; there is no separate field.
 */
#include "framework/SceneLoadingScreen.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace BrannicFramework {

void SceneLoadingScreen::SetLinks(engine::CanvasGroup* group, engine::Image* progressBar,
                                  engine::Text* infoTxt) {
    _group = group;
    _progressBar = progressBar;
    _infoTxt = infoTxt;
}

void SceneLoadingScreen::OnEnable() {
    if (engine::CanvasGroup* group = _group.get()) group->setAlpha(1.f);
}

void SceneLoadingScreen::Show() {
    if (object().activeSelf()) return;
    // Emptied before activation, so the screen does not appear with the fill of an earlier load.
    UpdateProgress(0.f);
    object().setActive(true);
}

void SceneLoadingScreen::Hide() {
    object().setActive(false);
}

void SceneLoadingScreen::UpdateProgress(float progress) {
    if (engine::Image* bar = _progressBar.get()) bar->setFillAmount(progress);
}

void SceneLoadingScreen::SetLoadingInfo(const std::string& text) {
    if (engine::Text* info = _infoTxt.get()) info->setText(text);
}

bool SceneLoadingScreen::IsShown() const {
    // Takes the parents into account, unlike the check in Show: under an inactive parent this is
    // false even when the screen's own switch is on.
    return object().activeInHierarchy();
}

float SceneLoadingScreen::Progress() const {
    const engine::Image* bar = _progressBar.get();
    return bar ? bar->fillAmount() : 0.f;
}

}  // namespace BrannicFramework
