/*
 * Keeps an object's components, cached active state and scene in step with its place in the
 * hierarchy. Attaching a component registers it with the engine, and setActive and onParentChanged
 * both end in refreshActive, which passes a changed state to the components and then down the
 * tree. Creation, destruction and scene moves are handed to the engine and its scene manager.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Object::Object(Engine& engine, Scene& scene, std::string name)
    : engine_(&engine), scene_(&scene), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

Object* Object::create(std::string name, Object* parent) {
    return Engine::current().createObject(std::move(name), parent);
}

void Object::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The back pointer and ownership are set before the engine sees the component. On an inactive
    // object activation waits until refreshActive turns the object on.
    c->object_ = this;
    components_.push_back(std::move(component));
    engine_->registerComponent(c);
    if (activeInHierarchy_ && !destroyRequested_) engine_->activate(c);
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive();
}

void Object::refreshActive() {
    const Object* p = parent();
    const bool now = activeSelf_ && (!p || p->activeInHierarchy_);
    // An unchanged result ends the walk here, since the descendants depend on this cached value.
    // Under an inactive parent, for example, toggling activeSelf_ leaves the result false and
    // calls no hooks.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Components may add or remove siblings from their hooks: walk a snapshot.
    std::vector<Component*> snapshot;
    for (auto& c : components_) snapshot.push_back(c.get());
    for (Component* c : snapshot) {
        if (c->destroyRequested_) continue;
        if (now)
            engine_->activate(c);
        else
            engine_->deactivate(c);
    }
    // Copied after the component hooks have run, so it includes children they added and later
    // changes can't upset the loop.
    std::vector<Transform*> kids = transform_.children();
    for (Transform* child : kids) child->object().refreshActive();
}

void Object::setLayerRecursively(int layer) {
    layer_ = layer;
    for (Transform* c : transform_.children()) c->object().setLayerRecursively(layer);
}

Object* Object::parent() const {
    return transform_.parent() ? &transform_.parent()->object() : nullptr;
}

void Object::setParent(Object* parent, bool worldPositionStays) {
    transform_.setParent(parent ? &parent->transform() : nullptr, worldPositionStays);
}

Object* Object::findChild(std::string_view path) const {
    Transform* t = transform_.find(path);
    return t ? &t->object() : nullptr;
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> out;
    for (Transform* t : transform_.children()) out.push_back(&t->object());
    return out;
}

// The scene move comes first, so hooks run by refreshActive see the new scene. An object detached
// to the root stays in its current scene.
void Object::onParentChanged(bool wasActive) {
    // Children live in their parent's scene.
    if (Object* p = parent(); p && p->scene_ != scene_) engine_->scenes().moveToScene(this, p->scene_);
    (void)wasActive;
    refreshActive();
}

void Object::dontDestroyOnLoad() {
    // Climbs to the root because a tree shares one scene: calling this on a child moves the whole
    // tree.
    Object* root = this;
    while (root->parent()) root = root->parent();
    Scene* persistent = engine_->scenes().persistentScene();
    if (root->scene_ != persistent) engine_->scenes().moveToScene(root, persistent);
}

bool Object::isPersistent() const {
    return scene_ == engine_->scenes().persistentScene();
}

void Object::destroy() {
    engine_->destroy(this);
}

}  // namespace engine
