/*
 * Runs the capsule show as a chain of events, tweens, delays and taps. Init prepares the stands
 * and raises the reset; OpenCapsule plays the transition, whose end leads through SpinIn to
 * StartOpening. From there Tap and the reveals take _openingStep from 0 to 5. A missing
 * transition, parent or capsule shortens the chain but does not break it. Delayed callbacks hold a
 * Ref to the manager and check it, because the manager can be destroyed while they wait.
 */
#include "game/capsule/CapsuleManager.h"

#include <string>

#include "core/CoroutineService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/JsonObjectWriter.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/capsule/CapsuleFeedbacks.h"
#include "game/capsule/CapsuleTransition.h"
#include "game/capsule/RewardStands.h"
#include "input/TouchInputHandler.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "screens/CapsuleMenu.h"
#include "services/analytics/Events.h"

namespace Game {
namespace {

using BrannicTools::Core::CoroutineService;
using BrannicTools::Core::Save::PlayerSave;
using BrannicTools::TouchInput::TouchInputHandler;

UI::CapsuleMenu* Menu() {
    return UI::CapsuleMenu::Instance();
}

}  // namespace

CapsuleManager* CapsuleManager::Instance() {
    CapsuleManager* instance = _instance.get();
    return instance && !instance->object().isDestroyed() ? instance : nullptr;
}

// The explosion delay also sets the length of the shakes and growth in CapsuleFeedbacks, which
// receives it with OnBeforeCapsuleExplode.
void CapsuleManager::SetDelays(float explosion, float firstReveal, float revealAnimation, float summary) {
    _explosionDelay = explosion;
    _firstRevealDelay = firstReveal;
    _revealAnimationDelay = revealAnimation;
    _summaryDelay = summary;
}

void CapsuleManager::OnEnable() {
    if (!Instance()) _instance = this;
    // OnEnable can run again when the object is reactivated; without the flag each touch would
    // then count as two taps.
    if (_listening) return;
    _listening = true;
    _touchDown = TouchInputHandler::TOUCH_MANAGER().OnTouchDown.add(
        lifetime(), [this](const BrannicTools::TouchInput::FingerTouch& finger) { OnTouchDown(finger); });
    // The links must be set before the first activation. Later ones return above, so feedbacks
    // linked afterwards would hear none of the events.
    if (CapsuleFeedbacks* feedbacks = _links.capsuleFeedbacks.get()) feedbacks->RegisterCapsuleManger(*this);
}

void CapsuleManager::OnDestroy() {
    TouchInputHandler::TOUCH_MANAGER().OnTouchDown.remove(_touchDown);
    if (CapsuleTransition* transition = _links.transitionAnimator.get())
        transition->OnTransitionEnd.remove(_transitionEnd);
    // Only the burst has a handle to stop. The reveal and summary delays run on and end at their
    // own check of the Ref.
    CoroutineService::Stop(_pendingBurst);
    for (engine::TweenHandle& tween : _tweens) tween.kill();
    if (_instance.get() == this) _instance = nullptr;
}

void CapsuleManager::WriteReport(engine::JsonObjectWriter& root) {
    const PlayerSave* save = BrannicTools::Core::Save::SaveMaster::GetSave<PlayerSave>();
    root.write("opened_capsules", save ? save->OpenedCapsules : 0);
}

CapsuleData CapsuleManager::GetNextCapsuleData() {
    const PlayerSave* save = BrannicTools::Core::Save::SaveMaster::GetSave<PlayerSave>();
    // Without a save the count is 0, which picks the first authored capsule.
    const int opened = save ? save->OpenedCapsules : 0;
    // A count from a damaged save below zero starts nowhere in the sequence: the capsule is drawn.
    const bool authored = opened >= 0 && static_cast<std::size_t>(opened) < _capsulesData.size();
    // With five authored capsules, counts 0 to 4 take them in order and 5 onward draws at random.
    // An empty sequence always draws.
    _nextCapsuleData =
        authored ? _capsulesData[static_cast<std::size_t>(opened)] : GenerateRandomCapsuleData();
    return *_nextCapsuleData;
}

CapsuleData CapsuleManager::GenerateRandomCapsuleData() {
    CapsuleData capsule;
    // Without a running engine there is no random source, and the capsule keeps its default
    // values.
    if (engine::Engine* engine = engine::Engine::currentOrNull()) capsule.RandomInit(engine->random());
    return capsule;
}

void CapsuleManager::Init(const CapsuleData& capsuleData) {
    _nextCapsuleData = capsuleData;
    if (RewardStands* stands = _links.rewardStands.get()) stands->InitStands(capsuleData);
    if (UI::CapsuleMenu* menu = Menu()) menu->SetCapsuleText("Capsule Available");
    if (engine::Object* capsule = _links.capsuleTransform.get())
        capsule->transform().setLocalPosition(glm::vec3(0.f));
    // The feedbacks react to this only once OnEnable has registered them, so the manager has to be
    // active before Init.
    OnResetCapsule.invoke();
    _capsuleExploded = false;
}

void CapsuleManager::OpenCapsule() {
    if (UI::CapsuleMenu* menu = Menu()) menu->Show();
    if (CapsuleTransition* transition = _links.transitionAnimator.get()) {
        // Dropping the earlier connection keeps a repeated call from running the spin-in twice
        // when the transition ends.
        transition->OnTransitionEnd.remove(_transitionEnd);
        _transitionEnd = transition->OnTransitionEnd.add(lifetime(), [this] { OnTransitionEnd(); });
        // Played after the handler is added, so an end raised at once would still be heard.
        transition->Play();
    } else {
        OnTransitionEnd();
    }
    Utils::Events::SendProgressionStepEvent(Utils::Events::StepTypes::capsule);
}

void CapsuleManager::OnTransitionEnd() {
    if (CapsuleTransition* transition = _links.transitionAnimator.get()) {
        transition->OnTransitionEnd.remove(_transitionEnd);
        transition->object().setActive(false);
    }
    _transitionEnd = {};
    SpinIn();
}

// The punch and the spin both start after 0.2. The spin ends at 1.7, the move forward at 2.2, and
// only then do taps count.
void CapsuleManager::SpinIn() {
    engine::TweenManager& tweens = engine().tweens();
    if (engine::Object* capsule = _links.capsuleTransform.get()) {
        engine::Transform& body = capsule->transform();
        // The tween holds a reference to the capsule's transform, so it is linked to the capsule's
        // lifetime and not to the manager's. Its handle goes into _tweens so that OnDestroy can
        // kill it as well.
        _tweens.push_back(tweens
                              .punch([&body] { return body.localScale(); },
                                     [&body](glm::vec3 s) { body.setLocalScale(s); },
                                     glm::vec3(0.f, 0.5f, 0.f), kPunchSeconds, 10, 1.f)
                              .setEase(engine::Ease::InOutBack)
                              .setDelay(kSpinDelay)
                              .link(capsule->lifetime()));
    }
    engine::Object* parent = _links.capsuleParentTransform.get();
    // With nothing to spin, the show goes straight to the taps instead of waiting for a completion
    // that would never come.
    if (!parent) {
        StartOpening();
        return;
    }
    engine::Transform& spinner = parent->transform();
    const engine::Ref<CapsuleManager> self(this);
    // 720 degrees are two full turns, so the parent ends facing the way it started.
    _tweens.push_back(tweens
                          .rotate([&spinner] { return spinner.localRotation(); },
                                  [&spinner](glm::quat q) { spinner.setLocalRotation(q); },
                                  glm::vec3(0.f, kSpinDegrees, 0.f), kSpinSeconds,
                                  engine::RotateMode::LocalAxisAdd)
                          .setEase(engine::Ease::InOutBack)
                          .setDelay(kSpinDelay)
                          .link(parent->lifetime())
                          .onComplete([self] {
                              if (!self) return;
                              engine::Object* capsule = self->_links.capsuleTransform.get();
                              if (!capsule) {
                                  self->StartOpening();
                                  return;
                              }
                              engine::Transform& body = capsule->transform();
                              self->_tweens.push_back(self->engine()
                                                          .tweens()
                                                          .to([&body] { return body.localPosition().z; },
                                                              [&body](float z) {
                                                                  // Only z is animated; x and y are read afresh on
                                                                  // each step and kept.
                                                                  glm::vec3 p = body.localPosition();
                                                                  p.z = z;
                                                                  body.setLocalPosition(p);
                                                              },
                                                              kMoveZ, kMoveSeconds)
                                                          .setEase(engine::Ease::OutBack)
                                                          .link(capsule->lifetime())
                                                          .onComplete([self] {
                                                              if (self) self->StartOpening();
                                                          }));
                          }));
}

void CapsuleManager::StartOpening() {
    OnStartOpeningCapsule.invoke();
    _openingStep = 0;
    // Opens the gate in Tap: touches during the transition and the spin-in have no effect.
    _openingStated = true;
    if (UI::CapsuleMenu* menu = Menu()) {
        menu->SetCapsuleText("New Capsule");
        menu->ShowTapMessage();
    }
}

void CapsuleManager::OnTouchDown(const BrannicTools::TouchInput::FingerTouch& /*finger*/) {
    Tap();
}

void CapsuleManager::Tap() {
    // After the third reward the step is 5, past kLastTapStep, so further taps are ignored.
    if (!_openingStated || _openingStep > kLastTapStep) return;
    switch (_openingStep) {
        case 0:
            if (UI::CapsuleMenu* menu = Menu()) menu->HideTapMessage();
            OnCapsuleCracked.invoke(0);
            _openingStep = 1;
            break;
        case 1:
            OnCapsuleCracked.invoke(1);
            _openingStep = 2;
            break;
        case 2: {
            // The step stays 2 from the burst until the first reward is out, and taps in between
            // must not burst the capsule again.
            if (_capsuleExploded) break;
            if (_pendingBurst) {
                // The waiting routine is stopped before the early burst; otherwise it would
                // explode the capsule a second time.
                CoroutineService::Stop(_pendingBurst);
                _pendingBurst = {};
                ExplodeCapsule();
                break;
            }
            OnBeforeCapsuleExplode.invoke(_explosionDelay);
            const engine::Ref<CapsuleManager> self(this);
            _pendingBurst = CoroutineService::Delay(_explosionDelay, [self] {
                if (!self) return;
                // Cleared first, so BurstPending is already false when the listeners of the
                // explosion run.
                self->_pendingBurst = {};
                self->ExplodeCapsule();
            });
            break;
        }
        default:
            // The step moves on only when the reveal delay ends, so without this flag a fast
            // second tap would reveal the same step twice.
            if (_stepInProgress) break;
            _stepInProgress = true;
            // At step 3 this reveals reward 2, and at step 4 reward 3 as the last one.
            RevealFamily(_openingStep - 1, _openingStep == kLastTapStep);
            break;
    }
}

void CapsuleManager::ExplodeCapsule() {
    _capsuleExploded = true;
    OnCapsuleExploded.invoke();
    const RewardStands* stands = _links.rewardStands.get();
    OnPreRevealBombFamily.invoke(stands && stands->IsNextRewardSpecial());
    const engine::Ref<CapsuleManager> self(this);
    // The first reward needs no tap of its own. The step is still 2 here, so it is revealed as
    // number 1.
    CoroutineService::Delay(_firstRevealDelay, [self] {
        if (self) self->RevealFamily(self->_openingStep - 1, false);
    });
}

// Raises the reveal at once but changes the text, the stands and the step only after the animation
// delay. The step number and isLast are captured by value, as _openingStep changes before the
// summary delay ends.
void CapsuleManager::RevealFamily(int step, bool isLast) {
    engine::Log::info("reveal family " + std::to_string(step) + " " + std::to_string(engine().time().time()));
    OnRevealBombFamily.invoke();
    const engine::Ref<CapsuleManager> self(this);
    CoroutineService::Delay(_revealAnimationDelay, [self, step, isLast] {
        if (!self) return;
        if (UI::CapsuleMenu* menu = Menu()) menu->SetRewardText(std::to_string(step) + "/3 Rewards");
        RewardStands* stands = self->_links.rewardStands.get();
        if (stands) stands->ShowReward();
        self->_stepInProgress = false;
        self->_openingStep += 1;
        // Asked after ShowReward, so the answer concerns the reward still to come. Without stands
        // it is false.
        self->OnPreRevealBombFamily.invoke(stands && stands->IsNextRewardSpecial());
        if (!isLast) return;
        // The stands are looked up again, since they may have gone during this second wait.
        CoroutineService::Delay(self->_summaryDelay, [self] {
            if (!self) return;
            if (RewardStands* summary = self->_links.rewardStands.get()) summary->ShowSummary();
        });
    });
}

}  // namespace Game
