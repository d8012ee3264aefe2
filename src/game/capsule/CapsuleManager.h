#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "progression/CapsuleData.h"

namespace engine {
class JsonObjectWriter;
class Object;
}  // namespace engine

namespace BrannicTools::TouchInput {
struct FingerTouch;
}

namespace Game {

class CapsuleFeedbacks;
class CapsuleTransition;
class RewardStands;

// The capsule show of the game scene's capsule area. It picks the next capsule (the authored sequence by the
// number of capsules opened, random ones past its end), prepares the stands when the gauge fills, and runs
// the opening: the screen and the transition, the spin-in, then taps anywhere: two cracks, a third tap that
// bursts the capsule after a short wait (tapping again bursts it at once), and three taps that reveal the
// rewards one by one; the summary follows. One manager shows at most one opening: the summary's reload
// rebuilds the scene.
class CapsuleManager : public engine::Cloneable<CapsuleManager> {
  public:
    static constexpr float kSpinDelay = 0.2f;
    static constexpr float kPunchSeconds = 1.f;
    static constexpr float kSpinSeconds = 1.5f;
    static constexpr float kSpinDegrees = 720.f;
    static constexpr float kMoveZ = 0.6f;
    static constexpr float kMoveSeconds = 0.5f;
    // Taps past this step change nothing (every reward is out).
    static constexpr int kLastTapStep = 4;

    struct Links {
        engine::Ref<RewardStands> rewardStands;
        // Spins the capsule in.
        engine::Ref<engine::Object> capsuleParentTransform;
        // The capsule body: punched, then brought forward.
        engine::Ref<engine::Object> capsuleTransform;
        engine::Ref<CapsuleTransition> transitionAnimator;
        engine::Ref<CapsuleFeedbacks> capsuleFeedbacks;
    };

    CapsuleManager() = default;
    CapsuleManager(const CapsuleManager& other)
        : Cloneable(other),
          _capsulesData(other._capsulesData),
          _explosionDelay(other._explosionDelay),
          _firstRevealDelay(other._firstRevealDelay),
          _revealAnimationDelay(other._revealAnimationDelay),
          _summaryDelay(other._summaryDelay) {}

    // The live manager (the first one activated), or null.
    static CapsuleManager* Instance();

    void SetLinks(Links links) { _links = std::move(links); }
    const Links& GetLinks() const { return _links; }
    void SetCapsulesData(std::vector<CapsuleData> capsules) { _capsulesData = std::move(capsules); }
    const std::vector<CapsuleData>& CapsulesData() const { return _capsulesData; }
    void SetDelays(float explosion, float firstReveal, float revealAnimation, float summary);

    engine::Event<> OnResetCapsule;
    engine::Event<> OnStartOpeningCapsule;
    engine::Event<int> OnCapsuleCracked;
    engine::Event<float> OnBeforeCapsuleExplode;
    engine::Event<> OnCapsuleExploded;
    engine::Event<bool> OnPreRevealBombFamily;
    engine::Event<> OnRevealBombFamily;
    // Nothing raises it yet; listeners may subscribe.
    engine::Event<> OnOpeningFinished;

    // The capsule the player opens next: the authored one for the number of capsules opened so far, past the
    // sequence a new random one at every call. Kept as the capsule being shown.
    CapsuleData GetNextCapsuleData();
    static CapsuleData GenerateRandomCapsuleData();
    // Prepares the stands, the screen and the capsule for a capsule.
    void Init(const CapsuleData& capsuleData);
    // Starts the show (its rewards are granted by the caller before).
    void OpenCapsule();
    // The tap handler (subscribed to the touch manager's touch-down while the manager lives).
    void OnTouchDown(const BrannicTools::TouchInput::FingerTouch& finger);
    // Its effect, for tools that tap without a finger.
    void Tap();

    const std::optional<CapsuleData>& NextCapsuleData() const { return _nextCapsuleData; }
    bool OpeningStarted() const { return _openingStated; }
    int OpeningStep() const { return _openingStep; }
    bool StepInProgress() const { return _stepInProgress; }
    bool CapsuleExploded() const { return _capsuleExploded; }
    bool BurstPending() const { return static_cast<bool>(_pendingBurst); }

    // The run report's "opened_capsules": what the player save holds.
    static void WriteReport(engine::JsonObjectWriter& root);

    void OnEnable() override;
    void OnDestroy() override;

  private:
    void OnTransitionEnd();
    void SpinIn();
    void StartOpening();
    void ExplodeCapsule();
    void RevealFamily(int step, bool isLast);

    Links _links;
    std::vector<CapsuleData> _capsulesData;
    float _explosionDelay = 0.8f;
    float _firstRevealDelay = 0.1f;
    float _revealAnimationDelay = 0.3f;
    float _summaryDelay = 1.f;

    bool _openingStated = false;
    int _openingStep = 0;
    bool _stepInProgress = false;
    std::optional<CapsuleData> _nextCapsuleData;
    engine::RoutineHandle _pendingBurst;
    bool _capsuleExploded = false;

    engine::Connection _touchDown, _transitionEnd;
    bool _listening = false;
    std::vector<engine::TweenHandle> _tweens;

    static inline engine::Ref<CapsuleManager> _instance;
};

}  // namespace Game
