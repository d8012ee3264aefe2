#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class CanvasGroup;
}

namespace BrannicFramework {

class UiFader;
class UiSizeAnimator;

// Covers the whole screen while the world changes behind it (a level load) and uncovers it again, with a
// colour fade or a shrinking sprite mask. It starts covered and uncovers itself shortly after start, and
// blocks input while covered. Lives for the whole run.
class Transitioner : public engine::Component {
  public:
    enum class EMode { ColorFade = 0, SpriteMask = 1 };
    static constexpr float INIT_DELAY = 0.5f;

    static Transitioner* Instance() { return _instance.get(); }
    static bool Exists() { return Instance() != nullptr; }

    // Covers the screen; onEnd once fully covered (before the menus are hidden). A second close before the
    // first ends restarts it and replaces its callback.
    void Close(std::function<void()> onEnd = {});
    // Uncovers the screen; onEnd once fully uncovered.
    void Open(std::function<void()> onEnd = {});

    bool IsBlockingInput() const;
    EMode Mode() const { return _mode; }

    // Raised after every close and every open.
    engine::Event<> OnClosed;
    engine::Event<> OnOpened;

    // Authored; the children's colour, sprite and durations are copied from here.
    void Setup(engine::CanvasGroup* group, UiFader* fader, UiSizeAnimator* sizeAnimator);
    EMode _mode = EMode::ColorFade;
    bool _startClosed = true;
    bool _autoOpenAtStart = true;
    bool _hideAllMenusOnClosed = true;
    std::string _sprite;
    engine::Color _color{0.f, 0.f, 0.f, 1.f};
    float _closeDuration = 0.5f;
    float _openDuration = 0.5f;
    engine::AnimationCurve _closeCurve = engine::AnimationCurve::linear(0.f, 0.f, 1.f, 1.f);
    engine::AnimationCurve _openCurve = engine::AnimationCurve::linear(0.f, 0.f, 1.f, 1.f);

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine StartRoutine();
    void SetCovering(bool covering);
    // Activates the child of the current mode and deactivates the other.
    void ActivateModeChild();

    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<UiFader> _fader;
    engine::Ref<UiSizeAnimator> _sizeAnimator;
    std::function<void()> _onClosed;
    std::function<void()> _onOpened;

    static inline engine::Ref<Transitioner> _instance;
};

}  // namespace BrannicFramework
