#pragma once
#include <memory>
#include <vector>

#include "progression/CapsuleData.h"

namespace engine {
class Resources;
}

namespace Game {

class ContentErrors;

// The authored capsules, opened in order (the n-th capsule the player opens is entry n) before random ones
// take over:
//     data/capsules/CapsuleSequence.json    {"_capsulesData": [{"_bomb1": "Fire", "_bomb2": "Ice",
//                                             "_bomb3": "Water", "_price": 30}, ...]}
// Loaded all or nothing: an unknown family or a missing slot is an error line naming the file and the key,
// and no sequence at all.
class CapsuleSequence {
  public:
    static constexpr const char* FILE = "data/capsules/CapsuleSequence.json";
    // A designer's sequence is a few dozen capsules; a file listing more is not one.
    static constexpr std::size_t kMaxCapsules = 1000;
    static constexpr int kMaxPrice = 1000000;

    CapsuleSequence() = default;
    explicit CapsuleSequence(std::vector<CapsuleData> capsules) : _capsules(std::move(capsules)) {}

    // The sequence the running game provides as an engine service; null when there is none.
    static const CapsuleSequence* Current();

    static std::unique_ptr<CapsuleSequence> Load(const engine::Resources& resources, ContentErrors& errors);
    // The same, logging each error line.
    static std::unique_ptr<CapsuleSequence> LoadAndLog(const engine::Resources& resources);

    const std::vector<CapsuleData>& Capsules() const { return _capsules; }

  private:
    std::vector<CapsuleData> _capsules;
};

}  // namespace Game
