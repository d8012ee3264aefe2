#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "menus/EMenuInstanceMode.h"

namespace engine {
class CanvasGroup;
}

namespace BrannicTools::Menus {

class Body;
class MenuVisibility;
namespace Transitions {
class Transition;
}

// A screen: the component on the root object of a UI canvas that the MenuManager registers, shows and hides.
// Showing and hiding run the menu's transitions (or the manager's defaults) and report their end through
// callbacks; the hooks below and the matching events in `events` mark the start and end of both.
//
// Screens derive from it (usually through MenuInstance<T>) and override the hooks. A screen that overrides
// OnEnable or OnDisable must call this class's version: they tell the manager the menu became visible.
class Menu : public engine::Component {
  public:
    using Callback = std::function<void()>;
    using TransitionPtr = std::shared_ptr<const Transitions::Transition>;

    // The order matters: the range tests below compare the numbers.
    enum class States { NotInit = 0, Hidden = 1, Hide = 2, Shown = 3, Show = 4 };

    // Authored with the menu.
    struct Basics {
        EMenuInstanceMode InstanceMode = EMenuInstanceMode::Managed;
        TransitionPtr TransitionIn;   // empty: the manager's default
        TransitionPtr TransitionOut;  // empty: the manager's default
        bool ShowAtStart = false;
        engine::Ref<Menus::Body> Body;
        // The alpha group invisible mode clears; may be empty.
        engine::Ref<engine::CanvasGroup> OverrideCanvasGroup;
    };

    // Authored listeners, raised right after the hook of the same name.
    struct Events {
        engine::Event<> OnShowStart;
        engine::Event<> OnShowEnd;
        engine::Event<> OnHideStart;
        engine::Event<> OnHideEnd;
    };

    // Bit k set: the manager's tag k. -1: every tag; 0: none.
    int Tags = 0;
    Basics basics;
    Events events;

    // Shows with TransitionIn (or the default); nothing when shown or showing.
    void Show();
    // As Show(), storing onHide to run once when the menu next starts hiding, by whatever path. Note that
    // onHide is not a "shown" callback: use Show(callback, false, nullptr) for that.
    void Show(Callback onHide);
    // Hides every shown menu first when closeShownMenus; runs callback once the menu is shown (at once when
    // it is already shown, never when it is already showing). transition overrides TransitionIn.
    void Show(Callback callback, bool closeShownMenus, TransitionPtr transition);
    // The immediate forms also cancel a transition still running for the menu, so the menu stays as they
    // leave it.
    void ShowImmediately(Callback callback = {}, bool closeShownMenus = false);
    // Hides with TransitionOut (or the default); nothing when hidden or hiding.
    void Hide();
    // callback runs once the menu is hidden (at once when it is already hidden, never when it is hiding).
    void Hide(Callback callback, TransitionPtr transition = nullptr);
    void HideImmediately(Callback callback = {});

    // Called by the manager when it registers the menu: shown at once when ShowAtStart, else hidden.
    virtual void Initialize();

    // The class name without its namespace.
    const std::string& ID() const;
    States State() const { return state; }
    bool IsDisplayed() const { return state > States::Hidden; }
    bool IsShownOrAlmost() const { return state == States::Shown || state == States::Show; }
    bool IsHiddenOrAlmost() const { return state == States::Hidden || state == States::Hide; }
    MenuVisibility* GetMenuVisibility();
    bool InInvisibleList();
    engine::Canvas* Canvas();
    engine::RenderMode RenderMode();
    bool InvisibleMode() const { return invisibleMode; }
    void SetInvisibleMode(bool invisible);

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Hooks for screens; each runs right before the event of the same name.
    virtual void OnShowStart() {}
    virtual void OnShowEnd() {}
    virtual void OnHideStart() {}
    virtual void OnHideEnd() {}

    States state = States::NotInit;
    bool invisibleMode = false;

  private:
    void RaiseShowStart();
    void RaiseShowEnd();
    void RaiseHideStart();
    void RaiseHideEnd();
    void RunStoredHideCallback();
    void UseScreenSpaceCameraIfNeeded();
    // Shared end of the animated hides: state, deactivation, reset of the body, hooks, callback, unloading.
    void FinishHide(const TransitionPtr& transition, const Callback& callback);
    void UnloadIfTransient();
    // Stops the menu's running transition; whether there was one.
    bool CancelRunningTransition();
    TransitionPtr TransitionInOrDefault() const;
    TransitionPtr TransitionOutOrDefault() const;

    engine::Ref<MenuVisibility> _menuVisibility;
    Callback _onHide;
    engine::Ref<engine::Canvas> m_canvas;
    mutable std::string _id;
};

}  // namespace BrannicTools::Menus
