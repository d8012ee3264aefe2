#pragma once
#include <any>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <unordered_map>

namespace engine {
class RectTransform;
}

namespace BrannicTools::Menus::Animations {

// What an element looked like when an animation started on it: its placement, and whatever the modules store
// by key (their targets and start values). The first module to store a key keeps it.
class AnimationInitialState {
  public:
    AnimationInitialState() = default;
    explicit AnimationInitialState(const engine::RectTransform& rt);

    const glm::vec2& AnchoredPosition() const { return _anchoredPosition; }
    const glm::vec3& LocalPosition() const { return _localPosition; }
    const glm::vec3& LocalScale() const { return _localScale; }
    const glm::quat& LocalRotation() const { return _localRotation; }

    // True when the key was new and the value stored.
    bool TryAddValue(const std::string& key, std::any value);
    // True with the value when the key holds a T; false with T's zero value otherwise.
    template <typename T>
    bool TryGetValue(const std::string& key, T& value) const {
        auto it = _otherValues.find(key);
        const T* stored = it == _otherValues.end() ? nullptr : std::any_cast<T>(&it->second);
        value = stored ? *stored : T{};
        return stored != nullptr;
    }

  private:
    glm::vec2 _anchoredPosition{0.f};
    glm::vec3 _localPosition{0.f};
    glm::vec3 _localScale{1.f};
    glm::quat _localRotation{1.f, 0.f, 0.f, 0.f};
    std::unordered_map<std::string, std::any> _otherValues;
};

}  // namespace BrannicTools::Menus::Animations
