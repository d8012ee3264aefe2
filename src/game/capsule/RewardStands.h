#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/BlobFamily.h"
#include "progression/CapsuleData.h"

namespace Game {

class BlobsPooler;
class Stand;

// The stands of the capsule area in their two layouts: one for a capsule of two distinct families, one for
// three (a capsule of a single family uses the first stand of the three-family layout). Each family of the
// capsule gets a stand with room for five blobs per slot naming it; the reveals fill them slot by slot.
class RewardStands : public engine::Cloneable<RewardStands> {
  public:
    static constexpr float kSummaryPanelDelay = 0.5f;

    struct Links {
        // The pools of small blobs the stands show (nothing is thrown from them).
        engine::Ref<BlobsPooler> blobSpawner;
        std::vector<engine::Ref<Stand>> twoFamiliesStands;
        std::vector<engine::Ref<Stand>> threeFamiliesStands;
    };

    RewardStands() = default;
    RewardStands(const RewardStands& other) : Cloneable(other) {}

    void SetLinks(Links links) { _links = std::move(links); }
    const Links& GetLinks() const { return _links; }

    // Pools for the capsule's families, the capsule screen reset, and one stand per family.
    void InitStands(const CapsuleData& capsuleData);
    // Whether the slot revealed next names a family the player has not looked at yet.
    bool IsNextRewardSpecial() const;
    // Fills the stand of the next slot.
    void ShowReward();
    void ResetStands();
    // Every stand shows its summary; half a second later (real time) the capsule screen's summary panel.
    void ShowSummary();

    // The stand of a family of the current capsule, or null.
    Stand* StandOf(BlobFamily family) const;
    int RewardStep() const { return _rewardStep; }

  private:
    Links _links;
    // In the capsule's order of first appearance.
    std::vector<std::pair<BlobFamily, engine::Ref<Stand>>> _standsDictionary;
    std::optional<CapsuleData> _currentCapsuleData;
    int _rewardStep = 0;
};

}  // namespace Game
