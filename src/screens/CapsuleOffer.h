#pragma once
#include <optional>

#include "save/BlobFamily.h"

namespace Game::UI {

// The capsule a full gauge earns, until the capsule show of its own exists: the next capsule is drawn as the
// show will draw it (three families, repeats allowed), and opening it grants its rewards and goes on to the
// next level instead of playing the show.
class CapsuleOffer {
  public:
    using BlobFamily = BrannicTools::Core::Save::BlobFamily;
    static constexpr int kGeneratedPrice = 30;

    // Read by PlayerSave::AddXp.
    struct Capsule {
        BlobFamily bomb1 = BlobFamily::Fire;
        BlobFamily bomb2 = BlobFamily::Fire;
        BlobFamily bomb3 = BlobFamily::Fire;
        int price = kGeneratedPrice;
    };

    // Three families drawn uniformly from all eight.
    static Capsule GetNextCapsuleData();
    static void Init(const Capsule& capsule) { _prepared = capsule; }
    static const std::optional<Capsule>& Prepared() { return _prepared; }
    // The rewards are granted by the caller; this moves on to the next level.
    static void OpenCapsule();

  private:
    static inline std::optional<Capsule> _prepared;
};

}  // namespace Game::UI
