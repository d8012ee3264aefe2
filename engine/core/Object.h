#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;
class Scene;

// A scene object: a name, a transform, an active flag, a layer, a tag, and its components.
// Objects are owned by their scene; create them with Engine::createObject (or Object::create)
// and destroy them with destroy(), which takes effect at the end of the frame.
class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    // Creates an object in the current engine's active scene (or under `parent`).
    static Object* create(std::string name, Object* parent = nullptr);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return *engine_; }
    Scene* scene() const { return scene_; }
    Lifetime lifetime() const { return life_.lifetime(); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    // Sets the layer of this object and every descendant.
    void setLayerRecursively(int layer);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    Object* parent() const;
    void setParent(Object* parent, bool worldPositionStays = true);
    // A descendant by name or "a/b" path.
    Object* findChild(std::string_view path) const;
    std::vector<Object*> children() const;

    // Kept across scene loads: moves the object (it must be a root) to the persistent scene.
    void dontDestroyOnLoad();
    bool isPersistent() const;

    // Asks for destruction at the end of this frame.
    void destroy();
    bool isDestroyed() const { return destroyRequested_; }

    template <typename T, typename... Args>
    T* addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        attach(std::move(component));
        return raw;
    }
    Component* addComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        attach(std::move(component));
        return raw;
    }

    template <typename T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (!c->destroyRequested_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroyRequested_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy_)
            if (T* t = getComponent<T>()) return t;
        for (const Transform* c : transform_.children())
            if (T* t = c->object().template getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* getComponentInParent() const {
        for (const Object* o = this; o; o = o->parent())
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <typename T>
    T* getOrAddComponent() {
        if (T* t = getComponent<T>()) return t;
        return addComponent<T>();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    Object(Engine& engine, Scene& scene, std::string name);

    void attach(std::unique_ptr<Component> component);
    void onParentChanged(bool wasActive);
    void refreshActive();
    template <typename T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (includeInactive || activeInHierarchy_)
            for (auto* t : getComponents<T>()) out.push_back(t);
        for (const Transform* c : transform_.children())
            c->object().template collect<T>(out, includeInactive);
    }

    Engine* engine_;
    Scene* scene_;
    std::string name_;
    Transform transform_;
    LifeToken life_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
};

}  // namespace engine
