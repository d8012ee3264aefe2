#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The 32 named object layers shared by rendering (culling masks) and physics (collision
// matrix). Layer 0 is "Default"; 5 is "UI" as game content expects.
class Layers {
  public:
    static constexpr int COUNT = 32;
    Layers() {
        names_[0] = "Default";
        names_[1] = "TransparentFX";
        names_[2] = "Ignore Raycast";
        names_[4] = "Water";
        names_[5] = "UI";
    }
    // Names a layer; returns false when the index is out of range.
    bool setName(int index, std::string name) {
        if (index < 0 || index >= COUNT) return false;
        names_[static_cast<std::size_t>(index)] = std::move(name);
        return true;
    }
    // Index of a named layer, or -1.
    int indexOf(std::string_view name) const {
        for (int i = 0; i < COUNT; ++i)
            if (!names_[static_cast<std::size_t>(i)].empty() && names_[static_cast<std::size_t>(i)] == name)
                return i;
        return -1;
    }
    const std::string& nameOf(int index) const {
        static const std::string empty;
        return index >= 0 && index < COUNT ? names_[static_cast<std::size_t>(index)] : empty;
    }
    static std::uint32_t maskOf(int index) { return index >= 0 && index < COUNT ? (1u << index) : 0u; }

  private:
    std::array<std::string, COUNT> names_;
};

}  // namespace engine
