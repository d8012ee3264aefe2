/*
 * Assembles the object that previews a throw, a dotted world-space line and the manager that fills
 * it, and wakes it once both are configured.
 */
#include "game/prediction/PredictionTemplate.h"

#include "engine/core/Engine.h"
#include "engine/render/LineRenderer.h"
#include "game/prediction/PredictionManager.h"

namespace Game {

engine::Object* PredictionTemplate::Build(engine::Object* parent) {
    engine::Object* object = engine::Object::create(NAME, parent);
    // Inactive while it is put together, so the manager's Awake finds its line already set.
    object->setActive(false);
    auto* line = object->addComponent<engine::LineRenderer>();
    line->setUseWorldSpace(true);
    line->setDotSpacing(kDotSpacing);
    line->setWidth(kDotWidth, kDotWidth * 0.55f);
    line->setColor(engine::Color(1.f, 1.f, 1.f, 0.95f), engine::Color(1.f, 1.f, 1.f, 0.35f));
    line->setSortingOrder(kSortingOrder);
    object->addComponent<PredictionManager>()->SetLineRenderer(line);
    object->setActive(true);
    return object;
}

}  // namespace Game
