/*
 * Moves a screen between hidden and shown, with an animated and an immediate path in each
 * direction. An animated call sets the in-between state, raises the start event and hands the
 * transition an end step, which settles the final state and raises the end event. Without a
 * transition the call falls back to the immediate form, which does all of this before returning.
 * The manager singleton supplies default transitions, the overlay camera and the record of running
 * transitions, and each use here first checks that it exists.
 */
#include "menus/Menu.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "menus/MenuId.h"
#include "menus/MenuManager.h"
#include "menus/MenuVisibility.h"
#include "menus/ScreenSpaceCamera.h"
#include "menus/transitions/Transition.h"

namespace BrannicTools::Menus {

void Menu::Show() {
    // A menu that is still hiding passes this test, so it can be shown again before it has gone.
    if (IsShownOrAlmost()) return;
    const TransitionPtr transition = TransitionInOrDefault();
    if (!transition) {
        ShowImmediately({}, false);
        return;
    }
    // Set before Play: a transition that ends within the call has already written Shown, which a
    // later assignment would overwrite.
    state = States::Show;
    object().setActive(true);
    RaiseShowStart();
    // The transition may outlive the menu (an unload while it runs): the end step checks it is still there.
    transition->Play(this, [self = engine::Ref<Menu>(this)] {
        if (!self) return;
        self->state = States::Shown;
        self->RaiseShowEnd();
    });
}

void Menu::Show(Callback onHide) {
    // When the menu is already shown or showing, the new callback is dropped and the one stored
    // earlier stays.
    if (!IsShownOrAlmost()) _onHide = std::move(onHide);
    Show();
}

void Menu::Show(Callback callback, bool closeShownMenus, TransitionPtr transition) {
    if (closeShownMenus)
        if (MenuManager* manager = MenuManager::Instance()) manager->HideAllMenus({});
    // Read after the hide-all above, which may have started hiding this very menu.
    if (state == States::Show) return;
    if (state == States::Shown) {
        if (callback) callback();
        return;
    }
    if (!transition) transition = TransitionInOrDefault();
    if (!transition) {
        ShowImmediately(std::move(callback), false);
        return;
    }
    state = States::Show;
    object().setActive(true);
    RaiseShowStart();
    transition->Play(this, [self = engine::Ref<Menu>(this), callback = std::move(callback)] {
        if (!self) return;
        // The state changes before the callback runs, so the callback already sees the menu as
        // shown.
        self->state = States::Shown;
        if (callback) callback();
        self->RaiseShowEnd();
    });
}

// There is no test of the state here, so calling this on a shown menu raises both show events
// again.
void Menu::ShowImmediately(Callback callback, bool closeShownMenus) {
    if (closeShownMenus)
        if (MenuManager* manager = MenuManager::Instance()) manager->HideAllMenusImmediately();
    // A hide still running would deactivate the menu when it ends: it is cancelled, the body shown as it
    // rests.
    if (CancelRunningTransition())
        if (const TransitionPtr in = TransitionInOrDefault()) in->SetToTo(this);
    state = States::Shown;
    object().setActive(true);
    RaiseShowStart();
    if (callback) callback();
    RaiseShowEnd();
}

void Menu::Hide() {
    if (IsHiddenOrAlmost()) return;
    const TransitionPtr transition = TransitionOutOrDefault();
    if (!transition) {
        HideImmediately({});
        return;
    }
    state = States::Hide;
    // An animated hide runs the stored callback at its start, while the menu is still active;
    // HideImmediately runs it after deactivating.
    RunStoredHideCallback();
    RaiseHideStart();
    // Capturing the transition keeps it alive until the end step, and FinishHide then resets the
    // body with the same one that played, even if the authored link has changed meanwhile.
    transition->Play(this, [self = engine::Ref<Menu>(this), transition] {
        if (self) self->FinishHide(transition, {});
    });
}

void Menu::Hide(Callback callback, TransitionPtr transition) {
    if (state == States::Hide) return;
    if (state == States::Hidden) {
        if (callback) callback();
        return;
    }
    if (!transition) transition = TransitionOutOrDefault();
    if (!transition) {
        HideImmediately(std::move(callback));
        return;
    }
    state = States::Hide;
    RunStoredHideCallback();
    RaiseHideStart();
    transition->Play(this, [self = engine::Ref<Menu>(this), transition, callback = std::move(callback)] {
        if (self) self->FinishHide(transition, callback);
    });
}

void Menu::HideImmediately(Callback callback) {
    // A show still running would mark the menu shown when it ends: it is cancelled, and the body put back the
    // way a finished hide leaves it, ready for the next show.
    if (CancelRunningTransition())
        if (const TransitionPtr out = TransitionOutOrDefault()) out->SetToFrom(this);
    state = States::Hidden;
    object().setActive(false);
    RunStoredHideCallback();
    RaiseHideStart();
    RaiseHideEnd();
    if (callback) callback();
    // Unloading comes last, so the hide events and the callback still find the menu registered.
    UnloadIfTransient();
}

void Menu::FinishHide(const TransitionPtr& transition, const Callback& callback) {
    state = States::Hidden;
    object().setActive(false);
    // The body goes back to the hide's start pose, ready for the next show.
    transition->SetToFrom(this);
    RaiseHideEnd();
    if (callback) callback();
    UnloadIfTransient();
}

bool Menu::CancelRunningTransition() {
    MenuManager* manager = MenuManager::Instance();
    if (!manager || !manager->HasRunningTransition(this)) return false;
    manager->StopTransition(this);
    return true;
}

void Menu::UnloadIfTransient() {
    if (basics.InstanceMode != EMenuInstanceMode::Transient) return;
    if (MenuManager* manager = MenuManager::Instance()) manager->UnloadMenu(this);
}

void Menu::Initialize() {
    // Extra texture-coordinate channels for the canvas's shaders are always available with this renderer.
    UseScreenSpaceCameraIfNeeded();
    if (basics.ShowAtStart) {
        ShowImmediately({}, false);
    } else {
        // Set directly instead of through HideImmediately, which would raise hide events and
        // unload a Transient menu as soon as it was registered.
        state = States::Hidden;
        object().setActive(false);
    }
}

const std::string& Menu::ID() const {
    // The name is that of the most derived class and is cached on first use. A first call from a
    // constructor would store the base class's name for good.
    if (_id.empty()) _id = MenuId::Of(typeid(*this));
    return _id;
}

MenuVisibility* Menu::GetMenuVisibility() {
    if (!_menuVisibility) _menuVisibility = getComponent<MenuVisibility>();
    return _menuVisibility.get();
}

bool Menu::InInvisibleList() {
    const MenuVisibility* visibility = GetMenuVisibility();
    return visibility && visibility->InInvisibleList;
}

engine::Canvas* Menu::Canvas() {
    if (!m_canvas) m_canvas = getComponent<engine::Canvas>();
    return m_canvas.get();
}

engine::RenderMode Menu::RenderMode() {
    const engine::Canvas* canvas = Canvas();
    // A menu without a canvas counts as an overlay, so the manager does not count it towards the
    // screen space camera.
    return canvas ? canvas->renderMode() : engine::RenderMode::ScreenSpaceOverlay;
}

void Menu::SetInvisibleMode(bool invisible) {
    // Only the alpha changes: the state stays as it is, so an invisible menu still counts as
    // shown.
    invisibleMode = invisible;
    if (engine::CanvasGroup* group = basics.OverrideCanvasGroup.get()) group->setAlpha(invisible ? 0.f : 1.f);
}

void Menu::OnEnable() {
    // Comes before the manager is told: this may create the overlay camera, which MenuWasEnabled
    // can then switch on.
    UseScreenSpaceCameraIfNeeded();
    if (MenuManager* manager = MenuManager::Instance()) manager->MenuWasEnabled(this);
}

void Menu::OnDisable() {
    if (MenuManager* manager = MenuManager::Instance()) manager->MenuWasDisabled(this);
}

void Menu::UseScreenSpaceCameraIfNeeded() {
    MenuManager* manager = MenuManager::Instance();
    if (!manager || !manager->UseScreenSpaceCamera) return;
    engine::Canvas* canvas = Canvas();
    // A camera already assigned to the canvas is kept.
    if (!canvas || canvas->worldCamera()) return;
    if (BrannicTools::Menus::ScreenSpaceCamera* overlay = manager->ScreenSpaceCamera())
        canvas->setWorldCamera(overlay->Camera());
}

void Menu::RunStoredHideCallback() {
    if (!_onHide) return;
    // Taken first: the callback may show this menu again and store a new one.
    Callback onHide = std::move(_onHide);
    _onHide = nullptr;
    onHide();
}

// The menu's own transition wins over the manager's default. Null is a valid answer and sends the
// caller to the immediate form.
Menu::TransitionPtr Menu::TransitionInOrDefault() const {
    if (basics.TransitionIn) return basics.TransitionIn;
    const MenuManager* manager = MenuManager::Instance();
    return manager ? manager->DefaultTransitionIn() : nullptr;
}

Menu::TransitionPtr Menu::TransitionOutOrDefault() const {
    if (basics.TransitionOut) return basics.TransitionOut;
    const MenuManager* manager = MenuManager::Instance();
    return manager ? manager->DefaultTransitionOut() : nullptr;
}

void Menu::RaiseShowStart() {
    OnShowStart();
    events.OnShowStart.invoke();
}

void Menu::RaiseShowEnd() {
    OnShowEnd();
    events.OnShowEnd.invoke();
}

void Menu::RaiseHideStart() {
    OnHideStart();
    events.OnHideStart.invoke();
}

void Menu::RaiseHideEnd() {
    OnHideEnd();
    events.OnHideEnd.invoke();
}

}  // namespace BrannicTools::Menus
