#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Lifetime.h"

namespace engine {

class Object;

// Per-scene state that a facility keeps beside the objects (the scene's physics world, for
// one). Attachments are destroyed after the scene's objects.
class SceneAttachment {
  public:
    virtual ~SceneAttachment() = default;
};

// A loaded scene: the objects it owns. Scenes are loaded additively beside each other; the
// persistent scene holds the objects kept across loads.
class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    std::vector<Object*> rootObjects() const;
    std::size_t objectCount() const { return objects_.size(); }
    Lifetime lifetime() const { return life_.lifetime(); }

    // The scene's attachment of type T, created on first use.
    template <typename T>
    T& attachment() {
        auto& slot = attachments_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<T>();
        return static_cast<T&>(*slot);
    }
    template <typename T>
    T* findAttachment() const {
        auto it = attachments_.find(std::type_index(typeid(T)));
        return it == attachments_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

  private:
    friend class Engine;
    friend class SceneManager;
    friend class Object;

    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    LifeToken life_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::unordered_map<std::type_index, std::unique_ptr<SceneAttachment>> attachments_;
};

}  // namespace engine
