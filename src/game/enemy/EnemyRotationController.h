#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/SequenceHandle.h"
#include "game/data/EnemyPattern.h"

namespace Game {

class PatternsData;

// Turns its own transform through the enemy's authored rotation steps with tween sequences:
//   Repeat  every step in order, then back to rotation zero, over and over;
//   YoYo    the same pass played forward, then backward, and so on;
//   Random  one step picked at random, then another, with no return to zero in between.
// Once started it turns for as long as its object lives.
class EnemyRotationController : public engine::Cloneable<EnemyRotationController> {
  public:
    EnemyRotationController() = default;
    // A copy keeps the patterns, not the running sequence.
    EnemyRotationController(const EnemyRotationController& other)
        : Cloneable(other), _patternsData(other._patternsData), _patterns(other._patterns) {}

    void InitPatterns(std::shared_ptr<const PatternsData> patternsData);
    void StartRotationPatterns();

    const engine::SequenceHandle& RotationSequence() const { return _rotationSequence; }

    void OnDestroy() override;

  private:
    void StartPass();
    void StartRandomStep();
    engine::TweenHandle StepTween(const EnemyPattern& step, float angle);

    std::shared_ptr<const PatternsData> _patternsData;
    std::vector<EnemyPattern> _patterns;
    engine::SequenceHandle _rotationSequence;
};

}  // namespace Game
