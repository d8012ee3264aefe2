#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "loading/LevelSequence.h"

namespace BrannicTools::LoaderManager {

// A list of loops, each serving the level numbers from its first one on, made of steps that consecutive
// level numbers cycle through. Each step holds interchangeable levels, dealt in a deterministic shuffle per
// block of level numbers, so play stays varied past the authored content yet every player (and every run)
// meets the same level for the same number.
class LevelSequenceByLoopAndStep : public LevelSequence {
  public:
    class Step {
      public:
        Step() = default;
        explicit Step(std::vector<std::shared_ptr<ContentData>> levels) : m_levels(std::move(levels)) {}

        int LevelCount() const { return static_cast<int>(m_levels.size()); }
        const std::shared_ptr<ContentData>& GetLevel(int i) const {
            return m_levels[static_cast<std::size_t>(i)];
        }
        // The level for the global level number index: every block of LevelCount consecutive numbers shares
        // one permutation, the next block uses the next seed.
        std::shared_ptr<ContentData> GetLevel(int index, std::int32_t seed) const;
        const std::vector<std::shared_ptr<ContentData>>& Levels() const { return m_levels; }

        void Read(engine::JsonObjectReader& reader);

      private:
        std::vector<std::shared_ptr<ContentData>> m_levels;
    };

    class Loop {
      public:
        Loop() = default;
        Loop(int levelMin, std::vector<Step> steps) : m_levelMin(levelMin), m_steps(std::move(steps)) {}

        int LevelMin() const { return m_levelMin; }
        int NumberOfStep() const { return static_cast<int>(m_steps.size()); }
        const Step& GetStep(int i) const { return m_steps[static_cast<std::size_t>(i)]; }
        // Consecutive level numbers go through the steps in order.
        std::shared_ptr<ContentData> GetLevel(int index, std::int32_t seed) const;

        void Read(engine::JsonObjectReader& reader);

      private:
        int m_levelMin = 0;
        std::vector<Step> m_steps;
    };

    std::shared_ptr<ContentData> GetLevel(int index) override;
    void Read(engine::JsonObjectReader& reader) override;

    // A permutation of list that keeps its first element first, drawn from one output of the seeded
    // generator.
    static std::vector<std::shared_ptr<ContentData>> ShuffleOrdered(
        const std::vector<std::shared_ptr<ContentData>>& list, std::int32_t seed);

    // Authoring and tests; every loop needs steps and every step levels.
    void Setup(std::shared_ptr<ContentData> defaultLevel, std::int32_t seed, std::vector<Loop> loops);
    const std::map<int, std::shared_ptr<ContentData>>& CachedLevels() const { return _cachedLevels; }
    // How many answers were computed rather than read from the cache.
    int ComputedCount() const { return _computed; }

  protected:
    std::vector<std::shared_ptr<ContentData>> AllLevels() const override;

  private:
    std::shared_ptr<ContentData> _defaultlevel;
    std::int32_t _seed = 0;
    std::vector<Loop> _loops;
    std::map<int, std::shared_ptr<ContentData>> _cachedLevels;
    std::shared_ptr<ContentData> _cachedLevel;
    int _computed = 0;
};

}  // namespace BrannicTools::LoaderManager
