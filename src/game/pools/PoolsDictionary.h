#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/BlobFamily.h"

namespace Game {

// Each family's pools in level-list order, families in the order they were first added (the order the
// active-blob listing walks them in).
template <typename Pool>
class PoolsDictionary {
  public:
    using Pools = std::vector<engine::Ref<Pool>>;

    // The family's list, created empty on first use.
    Pools& operator[](BlobFamily family) {
        if (Pools* pools = Find(family)) return *pools;
        return _entries.emplace_back(family, Pools{}).second;
    }
    Pools* Find(BlobFamily family) {
        auto it =
            std::find_if(_entries.begin(), _entries.end(), [&](const auto& e) { return e.first == family; });
        return it == _entries.end() ? nullptr : &it->second;
    }
    const Pools* Find(BlobFamily family) const { return const_cast<PoolsDictionary*>(this)->Find(family); }
    // The pool at `position` of the family's list; null when there is none.
    Pool* At(BlobFamily family, int position) const {
        const Pools* pools = Find(family);
        if (!pools || position < 0 || position >= static_cast<int>(pools->size())) return nullptr;
        return (*pools)[static_cast<std::size_t>(position)].get();
    }

    const std::vector<std::pair<BlobFamily, Pools>>& Entries() const { return _entries; }
    bool Empty() const { return _entries.empty(); }

  private:
    std::vector<std::pair<BlobFamily, Pools>> _entries;
};

}  // namespace Game
