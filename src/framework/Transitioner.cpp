/*
 * Drives a full-screen cover through one of two children, a fader or a size animator, picked by
 * the mode. Close and Open work alike: the end callback is stored, the child animates, then a
 * completion lambda runs the callback and raises the public event. Raycast blocking goes on before
 * the cover starts closing and comes off only when an opening ends, so input stays blocked through
 * a close and the open after it. With no child for the mode, completion runs at once and the
 * caller still gets its callback.
 */
#include "framework/Transitioner.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/UiFader.h"
#include "framework/UiSizeAnimator.h"
#include "menus/MenuManager.h"

namespace BrannicFramework {

void Transitioner::Setup(engine::CanvasGroup* group, UiFader* fader, UiSizeAnimator* sizeAnimator) {
    _group = group;
    _fader = fader;
    _sizeAnimator = sizeAnimator;
}

void Transitioner::OnEnable() {
    _instance = this;
    if (!object().parent()) object().dontDestroyOnLoad();
}

void Transitioner::OnDestroy() {
    // Clears the shared reference only while it still points here, so destroying an older instance
    // does not drop a newer one that was enabled later.
    if (_instance.get() == this) _instance.reset();
}

void Transitioner::Start() {
    startRoutine(StartRoutine());
}

engine::Routine Transitioner::StartRoutine() {
    if (_startClosed) {
        SetCovering(true);
        ActivateModeChild();
        if (_mode == EMode::ColorFade) {
            if (UiFader* fader = _fader.get()) fader->CloseInstantly();
        } else if (UiSizeAnimator* animator = _sizeAnimator.get()) {
            animator->CloseInstantly();
        }
    }
    co_await engine::WaitSeconds{INIT_DELAY};
    if (_startClosed && _autoOpenAtStart) Open();
}

void Transitioner::SetCovering(bool covering) {
    if (engine::CanvasGroup* group = _group.get()) {
        group->setAlpha(covering ? 1.f : 0.f);
        group->setBlocksRaycasts(covering);
    }
}

bool Transitioner::IsBlockingInput() const {
    const engine::CanvasGroup* group = _group.get();
    return group && group->blocksRaycasts() && object().activeInHierarchy();
}

void Transitioner::ActivateModeChild() {
    const bool fade = _mode == EMode::ColorFade;
    if (UiFader* fader = _fader.get()) fader->object().setActive(fade);
    if (UiSizeAnimator* animator = _sizeAnimator.get()) animator->object().setActive(!fade);
}

void Transitioner::Close(std::function<void()> onEnd) {
    SetCovering(true);
    ActivateModeChild();
    _onClosed = std::move(onEnd);
    // The animation reports back frames later, so the lambda holds a Ref and gives up if the
    // component has gone by then.
    engine::Ref<Transitioner> self = this;
    auto closed = [self] {
        Transitioner* transitioner = self.get();
        if (!transitioner) return;
        // Moved out and cleared before the call, because the callback may itself call Close and
        // store a new callback, which clearing afterwards would wipe.
        std::function<void()> callback = std::move(transitioner->_onClosed);
        transitioner->_onClosed = nullptr;
        if (callback) callback();
        transitioner->OnClosed.invoke();
        // Menus are hidden last, so a menu shown by the callback or by an OnClosed listener during
        // this call is hidden too.
        if (transitioner->_hideAllMenusOnClosed) {
            if (auto* menus = BrannicTools::Menus::MenuManager::Instance()) menus->HideAllMenusImmediately();
        }
    };
    if (_mode == EMode::ColorFade) {
        if (UiFader* fader = _fader.get()) return fader->Close(_closeCurve, closed);
    } else if (UiSizeAnimator* animator = _sizeAnimator.get()) {
        return animator->Close(_closeCurve, closed);
    }
    closed();  // no cover to animate: covered at once
}

void Transitioner::Open(std::function<void()> onEnd) {
    engine::Log::info("Transition open");
    ActivateModeChild();
    _onOpened = std::move(onEnd);
    engine::Ref<Transitioner> self = this;
    auto opened = [self] {
        Transitioner* transitioner = self.get();
        if (!transitioner) return;
        transitioner->SetCovering(false);
        std::function<void()> callback = std::move(transitioner->_onOpened);
        transitioner->_onOpened = nullptr;
        if (callback) callback();
        transitioner->OnOpened.invoke();
    };
    if (_mode == EMode::ColorFade) {
        if (UiFader* fader = _fader.get()) return fader->Open(_openCurve, opened);
    } else if (UiSizeAnimator* animator = _sizeAnimator.get()) {
        return animator->Open(_openCurve, opened);
    }
    opened();
}

}  // namespace BrannicFramework
