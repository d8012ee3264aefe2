#pragma once
#include <string>
#include <vector>

#include "game/data/EnemyPattern.h"
#include "game/data/PatternsExecution.h"

namespace Game {

// Authored rotation behaviour of an enemy: the steps and how they are played.
class PatternsData {
  public:
    // The asset's name; analytics reports it as the level's pattern.
    const std::string& Name() const { return _name; }

    Game::PatternsExecution PatternsExecution() const { return _patternsExecution; }
    // Seconds of the return to the start rotation at the end of each pass (Repeat and YoYo only).
    float PatternBlendTime() const { return _patternBlendTime; }
    // The steps, in playing order.
    const std::vector<EnemyPattern>& EnemyPatterns() const { return _enemyPatterns; }

    bool Repeat() const { return _patternsExecution == PatternsExecution::Repeat; }

  private:
    friend class StagedContentBuilder;
    friend class PatternsDataReader;

    std::string _name;
    Game::PatternsExecution _patternsExecution = PatternsExecution::Repeat;
    float _patternBlendTime = 0.f;
    std::vector<EnemyPattern> _enemyPatterns;
};

}  // namespace Game
