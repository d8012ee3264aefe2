/*
 * Builds the part of a menu template that does not depend on the menu's type and hands its pieces
 * back through parts. Build then adds the menu component, points it at the body and passes the
 * same parts to fill.
 */
#include "menus/MenuTemplateBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "menus/Body.h"
#include "menus/widgets/SafeArea.h"

namespace BrannicTools::Menus {

engine::Object* MenuTemplateBuilder::BuildLayout(const std::string& name, engine::Object* parent,
                                                 const NewMenuSettings& settings, Parts& parts) {
    engine::Object* root = engine::Object::create(name, parent);
    // Comes before the first addComponent, so that no component wakes while the tree is half
    // built; Build switches the root on last.
    root->setActive(false);
    root->addComponent<engine::RectTransform>();
    parts.canvas = root->addComponent<engine::Canvas>();
    settings.CanvasSettings.ApplyTo(*parts.canvas, *root->addComponent<engine::CanvasScaler>());

    engine::Object* body = engine::Object::create("Body", root);
    body->addComponent<engine::RectTransform>()->stretchToParent();
    body->addComponent<engine::CanvasGroup>();
    parts.body = body->addComponent<Body>();
    // Stands when CreateSafeArea is off; the branch below replaces it, so content is set either
    // way.
    parts.content = body;

    if (settings.CreateSafeArea) {
        engine::Object* safe = engine::Object::create("SafeArea", body);
        safe->addComponent<engine::RectTransform>()->stretchToParent();
        parts.safeArea = safe->addComponent<Utils::SafeArea>();
        parts.content = safe;
    }
    return root;
}

}  // namespace BrannicTools::Menus
