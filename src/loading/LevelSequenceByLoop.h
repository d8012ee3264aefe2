#pragma once

#include <memory>
#include <vector>

#include "loading/LevelSequence.h"

namespace BrannicTools::LoaderManager {

// A list of levels played in order; after the last one the sequence replays the tail that starts at the
// reset index, forever (with 10 levels and reset index 5, level numbers 10..14 give entries 5..9 again).
class LevelSequenceByLoop : public LevelSequence {
  public:
    // Level numbers below 0 are answered as level 0.
    std::shared_ptr<ContentData> GetLevel(int index) override;
    void Read(engine::JsonObjectReader& reader) override;

    int NbLevels() const { return static_cast<int>(_levelsData.size()); }
    int MaxIndex() const { return NbLevels() - 1; }
    int ResetIndex() const { return _resetIndex; }

    // Authoring and tests; the caller keeps 0 <= resetIndex < the number of levels.
    void SetLevels(std::vector<std::shared_ptr<ContentData>> levels, int resetIndex) {
        _levelsData = std::move(levels);
        _resetIndex = resetIndex;
    }

  protected:
    std::vector<std::shared_ptr<ContentData>> AllLevels() const override;

  private:
    std::vector<std::shared_ptr<ContentData>> _levelsData;
    int _resetIndex = 0;
};

}  // namespace BrannicTools::LoaderManager
