#include "engine/core/Scene.h"

#include "engine/core/Object.h"

namespace engine {

Scene::~Scene() {
    // Objects first: their components may still talk to the attachments while they go.
    objects_.clear();
    attachments_.clear();
}

std::vector<Object*> Scene::rootObjects() const {
    std::vector<Object*> out;
    for (const auto& o : objects_)
        if (!o->parent()) out.push_back(o.get());
    return out;
}

}  // namespace engine
