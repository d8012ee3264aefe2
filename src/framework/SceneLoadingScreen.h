#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace BrannicFramework {

// The full-screen cover with a progress bar shown while the game scene and the level load. The content
// loader's smoothed progress drives the bar, which always ends full.
class SceneLoadingScreen : public BrannicTools::Core::Singleton<SceneLoadingScreen> {
  public:
    // Shows the screen with an empty bar; nothing (the bar keeps its value) when it is already shown.
    void Show();
    void Hide();
    void UpdateProgress(float progress);
    void SetLoadingInfo(const std::string& text);

    bool IsShown() const;
    float Progress() const;

    // Authored: the screen's group, and the optional bar and info text.
    void SetLinks(engine::CanvasGroup* group, engine::Image* progressBar, engine::Text* infoTxt);

    void OnEnable() override;

  private:
    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::Image> _progressBar;
    engine::Ref<engine::Text> _infoTxt;
};

}  // namespace BrannicFramework
