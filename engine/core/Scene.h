#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"

namespace engine {

class Object;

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

private:
    friend class Engine;
    friend class SceneManager;
    friend class Object;

    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    LifeToken life_;
    std::vector<std::unique_ptr<Object>> objects_;
};

}  // namespace engine
