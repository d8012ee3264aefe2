#pragma once
#include <typeindex>
#include <unordered_map>

namespace engine {

// Platform facilities the application hands to the engine (storage, preferences, resources,
// audio device, input, renderer...). The engine does not own them; the application keeps them
// alive for the run. Looking one up that was never provided answers nullptr.
class Services {
  public:
    template <typename T>
    void provide(T* service) {
        if (service)
            map_[std::type_index(typeid(T))] = service;
        else
            map_.erase(std::type_index(typeid(T)));
    }
    template <typename T>
    T* get() const {
        auto it = map_.find(std::type_index(typeid(T)));
        return it == map_.end() ? nullptr : static_cast<T*>(it->second);
    }

  private:
    std::unordered_map<std::type_index, void*> map_;
};

}  // namespace engine
