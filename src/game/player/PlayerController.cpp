/*
 * Turns touches into throws and runs a cycle of two blobs: Init takes a current and a next blob
 * from the pools, touch down and held move the current one and redraw its path, touch up throws
 * it, and a delayed Spawn promotes the next. Between throw and spawn the current blob is empty,
 * which blocks aiming. The prediction and the thrown blob are both given _blobPhysicsData, so the
 * shown path and the flight start from the same values. SetPoolers must come before Init, or no
 * blobs are found.
 */
#include "game/player/PlayerController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "camera/CameraManager.h"
#include "core/CoroutineService.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/blob/Blob.h"
#include "game/data/BlobData.h"
#include "game/player/PlayState.h"
#include "game/player/PlayerFeedbacks.h"
#include "game/player/ThrowTutorial.h"
#include "game/pools/BlobsPooler.h"
#include "game/pools/FxPooler.h"
#include "game/prediction/PredictionManager.h"
#include "input/FingerTouch.h"
#include "input/TouchInputHandler.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"

namespace Game {
namespace {

using BrannicTools::Core::CoroutineService;
using BrannicTools::TouchInput::TouchInputHandler;

ThrowTutorial* Tutorial(engine::Engine& engine) {
    return engine.services().get<ThrowTutorial>();
}

// Puts a blob on the throwing line, upright.
void PlaceAt(Blob& blob, glm::vec3 position) {
    engine::Transform& transform = blob.transform();
    transform.setPosition(position);
    // glm takes w first, so this is the identity rotation.
    transform.setRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

}  // namespace

void PlayerController::SetPoolers(BlobsPooler* blobsPooler, FxPooler* fxPooler) {
    _blobsPooler = blobsPooler;
    _fxPooler = fxPooler;
}

void PlayerController::SetPlayerFeedbacks(PlayerFeedbacks* feedbacks) {
    _playerFeedbacks = feedbacks;
}

void PlayerController::OnEnable() {
    auto& touch = TouchInputHandler::TOUCH_MANAGER();
    const engine::Lifetime life = lifetime();
    // The connections are tied to the lifetime and also held in members, so that OnDisable can cut
    // them early and a disabled controller gets no touches.
    _down = touch.OnTouchDown.connect(life, [this](const FingerTouch& f) { OnTouchDown(f); });
    _held = touch.OnTouchHeld.connect(life, [this](const FingerTouch& f) { OnTouchHeld(f); });
    _up = touch.OnTouchUp.connect(life, [this](const FingerTouch& f) { OnTouchUp(f); });
}

void PlayerController::OnDisable() {
    _down.release();
    _held.release();
    _up.release();
}

// The rules may wake after the thrower in the same scene; by the first frame they are there.
void PlayerController::Start() {
    if (_registered) return;
    if (PlayState* state = engine().services().get<PlayState>()) {
        state->RegisterSpawner(*this);
        _registered = true;
    }
}

void PlayerController::OnDestroy() {
    _currentBlob.reset();
    _nextBlob.reset();
}

bool PlayerController::IsGameStarted() const {
    const PlayState* state = engine().services().get<PlayState>();
    return state && state->IsGameStarted();
}

void PlayerController::ReadUpgrades(std::span<const BlobFamily> families) {
    namespace Save = BrannicTools::Core::Save;
    // Cleared before the save is looked up: without a save, or for a family missing from the
    // inventory, no old rate survives and UpdateStats falls back to 0.
    _blobsStatUpgradesDictionary.clear();
    const Save::PlayerSave* save = Save::SaveMaster::GetSave<Save::PlayerSave>();
    if (!save) return;
    for (BlobFamily family : families) {
        // The game and the save each have their own BlobFamily enum. The cast goes through int, so
        // both must keep the same numbering, or upgrades land on the wrong family.
        const auto id = static_cast<Save::BlobFamily>(static_cast<int>(family));
        const auto& inventory = save->InventoryFamilies;
        auto it = std::find_if(inventory.begin(), inventory.end(), [&](const auto& f) { return f.Id == id; });
        if (it != inventory.end())
            _blobsStatUpgradesDictionary[family] =
                static_cast<float>(it->UpgradeLevel) * kStatRatePerUpgradeLevel;
    }
}

void PlayerController::Init(std::span<const BlobFamily> families, bool isFtue,
                            glm::vec3 targetFtueBlobPosition, bool spawn) {
    _blobFamilies.assign(families.begin(), families.end());
    _isFtue = isFtue;
    _targetFtueBlobPosition = targetFtueBlobPosition;
    if (FxPooler* fx = _fxPooler.get()) {
        fx->SetFamilies(families);
        fx->FillObjectPools();
    }
    if (BlobsPooler* blobs = _blobsPooler.get()) {
        blobs->SetFxPooler(_fxPooler.get());
        blobs->SetFamilies(families);
        blobs->FillObjectPools();
    }
    // Must precede the UpdateStats calls below, including those in PrimePooledBlobs, because they
    // look their rates up in this map.
    ReadUpgrades(families);
    // Without a spawn, or with an empty squad, only the pools and upgrades are prepared: no blob
    // is taken, no prediction is scheduled and the feedbacks are not registered.
    if (!spawn || _blobFamilies.empty()) {
        PrimePooledBlobs();
        return;
    }

    const glm::vec3 position = transform().position();
    // When a level is set up again a blob may still be waiting. It is hidden and loses its mark,
    // so PrimePooledBlobs counts it among the idle ones again.
    if (Blob* previous = _currentBlob.get()) {
        previous->object().setActive(false);
        previous->SetPooled(false);
    }
    const BlobFamily first = isFtue ? BlobFamily::Fire : RandomSquadFamily();
    _currentBlob = GetPooledBlob(first, 1);
    if (Blob* blob = _currentBlob.get()) {
        PlaceAt(*blob, position);
        // The blob waiting on the thrower meets nothing until it is thrown (Throw moves it to "Blobs").
        blob->object().setLayer(0);
        blob->SetPooled(true);
        UpdateStats(*blob);
        blob->EnablePhysics();
        blob->object().setActive(true);
    }

    // Set before PrimePooledBlobs, which hands these values to the idle blobs. In the tutorial
    // both bounces stay 0 until OnTouchUp accepts the guided throw and restores them.
    _blobPhysicsData.DampingFactor = _bombSettings.DampingFactor();
    _blobPhysicsData.CollisionBounce = isFtue ? 0.f : _bombSettings.CollisionBounce();
    _blobPhysicsData.BlobCollisionBounce = isFtue ? 0.f : _bombSettings.BombCollisionBounce();
    _blobPhysicsData.ExplosionCenterDirectionFactor = _bombSettings.ExpCenterDirectionFactor();
    // The current blob is already marked and is passed over here: it got its stats above and gets
    // its physics data when thrown. The next blob is taken only afterwards, so it can come from
    // the blobs just prepared.
    PrimePooledBlobs();

    _nextBlob = GetPooledBlob(RandomSquadFamily(), 1);
    if (Blob* next = _nextBlob.get()) {
        // Placed but not activated: Spawn does that when its turn comes.
        PlaceAt(*next, position);
        next->EnablePhysics();
        next->SetPooled(true);
    }

    CoroutineService::Delay(kFirstPredictionDelay, [self = engine::Ref<PlayerController>(this)] {
        if (PlayerController* controller = self.get()) controller->PredictFromCurrentBlob();
    });
    if (PlayerFeedbacks* feedbacks = _playerFeedbacks.get()) feedbacks->RegisterPlayer(this);
}

void PlayerController::PrimePooledBlobs() {
    const BlobsPooler* pooler = _blobsPooler.get();
    if (!pooler) return;
    for (const auto& [family, pools] : pooler->Pools().Entries())
        for (const engine::Ref<BlobPool>& pool : pools)
            if (pool)
                for (const engine::Ref<Blob>& blob : pool->PooledObjects)
                    if (blob && !blob->Pooled()) {
                        UpdateStats(*blob);
                        blob->Init(_blobPhysicsData);
                    }
}

BlobFamily PlayerController::RandomSquadFamily() const {
    if (_blobFamilies.empty()) return BlobFamily::Fire;
    // The upper bound is excluded: with three families the index is 0, 1 or 2.
    const int index = engine().random().range(0, static_cast<int>(_blobFamilies.size()));
    return _blobFamilies[static_cast<std::size_t>(index)];
}

void PlayerController::UpdateStats(Blob& blob) const {
    // Stays 0 for a blob without data or a family without an entry. It is still written to the
    // blob, replacing a rate left from earlier use.
    float rate = 0.f;
    if (blob.BlobData()) {
        auto it = _blobsStatUpgradesDictionary.find(blob.BlobData()->Family());
        if (it != _blobsStatUpgradesDictionary.end()) rate = it->second;
    }
    blob.SetStatRate(rate);
}

Blob* PlayerController::GetPooledBlob(BlobFamily family, int level) const {
    BlobsPooler* pooler = _blobsPooler.get();
    return pooler ? pooler->GetPooledBlob(family, level) : nullptr;
}

// The touch handlers begin with this check and may then use _currentBlob without testing it. A
// finger over the UI is refused on release too, so lifting it there leaves the blob waiting.
bool PlayerController::CanAim(const FingerTouch& finger) const {
    return IsGameStarted() && _currentBlob && !finger.isOverUI;
}

float PlayerController::FingerX(const FingerTouch& finger) const {
    using BrannicTools::CameraManager::CameraManager;
    // The managed camera is preferred, then the engine's main one. With neither, the blob's own x
    // is returned, so the move that follows changes nothing.
    engine::Camera* camera = CameraManager::Instance() ? CameraManager::Instance()->Camera() : nullptr;
    if (!camera) camera = engine::Camera::main(engine());
    if (!camera) return _currentBlob ? _currentBlob->transform().position().x : transform().position().x;
    return camera->screenToWorldPoint(glm::vec3(finger.current.x, finger.current.y, 0.f)).x;
}

void PlayerController::MoveCurrentBlobTo(float x) {
    Blob* blob = _currentBlob.get();
    if (!blob) return;
    glm::vec3 position = blob->transform().position();
    position.x = x;
    blob->transform().setPosition(position);
}

// The path starts at the blob's present position, so callers move the blob first.
void PlayerController::PredictFromCurrentBlob() {
    PredictionManager* prediction = PredictionManager::Instance();
    Blob* blob = _currentBlob.get();
    if (!prediction || !blob) return;
    // A throw is an impulse: the path is this blob's only with this blob's mass.
    if (blob->BlobData()) prediction->UpdateDummyBlobMass(blob->BlobData()->Mass());
    prediction->Predict(blob->transform().position(), _bombSettings.ThrowForce(), _blobPhysicsData);
}

bool PlayerController::InFtueWindow(float x) const {
    // Tests the distance to the window's centre against half its width. With a target x of 1 the
    // centre is 1.1: a blob at 1.05 is 0.05 away and accepted, one at 1.25 is 0.15 away and
    // refused.
    return std::abs(x - _targetFtueBlobPosition.x - kFtueWindow * 0.5f) < kFtueWindow * 0.5f;
}

void PlayerController::OnTouchDown(const FingerTouch& finger) {
    if (!CanAim(finger)) return;
    // The tutorial window does not hold the blob here: a new touch moves it even if it already
    // stands inside.
    MoveCurrentBlobTo(FingerX(finger));
    PredictFromCurrentBlob();
}

void PlayerController::OnTouchHeld(const FingerTouch& finger) {
    if (!CanAim(finger)) return;
    // Once inside the window the blob stops following the finger, so a small slip cannot carry it
    // out again. The hint is repeated at each held event.
    if (_isFtue && InFtueWindow(_currentBlob->transform().position().x)) {
        if (ThrowTutorial* tutorial = Tutorial(engine())) tutorial->HintRelease();
        return;
    }
    MoveCurrentBlobTo(FingerX(finger));
    PredictFromCurrentBlob();
}

void PlayerController::OnTouchUp(const FingerTouch& finger) {
    if (!CanAim(finger)) return;
    Blob* blob = _currentBlob.get();
    if (_isFtue) {
        // A release outside the window is not a throw: the blob goes back to x = 0 and stays
        // current, so the player can try again.
        if (!InFtueWindow(blob->transform().position().x)) {
            MoveCurrentBlobTo(0.f);
            PredictFromCurrentBlob();
            if (ThrowTutorial* tutorial = Tutorial(engine())) tutorial->HintAim();
            return;
        }
        // A release at 0.15 right of the target is accepted, yet the blob leaves from the target's
        // own x.
        MoveCurrentBlobTo(_targetFtueBlobPosition.x);
        // The guided throw keeps its zero bounces; the throws after it bounce as authored.
        blob->Init(_blobPhysicsData);
        _blobPhysicsData.CollisionBounce = _bombSettings.CollisionBounce();
        _blobPhysicsData.BlobCollisionBounce = _bombSettings.BombCollisionBounce();
        _isFtue = false;
        if (ThrowTutorial* tutorial = Tutorial(engine())) tutorial->HideAim();
        // The engine is looked up again when the delay ends, since it may be gone by then. The
        // controller is not needed, so none is captured.
        CoroutineService::Delay(kTutoMergeDelay, [] {
            if (engine::Engine* e = engine::Engine::currentOrNull())
                if (ThrowTutorial* tutorial = Tutorial(*e)) tutorial->TutoMerge();
        });
    } else {
        blob->Init(_blobPhysicsData);
    }
    blob->Throw(_bombSettings.ThrowForce());
    // Raised while _currentBlob is still set, so listeners can read the thrown blob. The reset
    // after it makes CanAim refuse touches until Spawn, so the same blob cannot be thrown twice.
    OnBlobThrown.invoke();
    _currentBlob.reset();
    // The path belongs to the blob that waited: with none waiting (until the next spawn, or for good after
    // the last throw) there is nothing to aim.
    if (PredictionManager* prediction = PredictionManager::Instance()) prediction->Reset();
    CoroutineService::Delay(kSpawnDelay, [self = engine::Ref<PlayerController>(this)] {
        if (PlayerController* controller = self.get()) controller->Spawn();
    });
}

void PlayerController::Spawn() {
    const PlayState* state = engine().services().get<PlayState>();
    // Checked when the delay ends rather than at the throw, because play may have stopped in
    // between. If this returns after a throw, _currentBlob stays empty and aiming stays blocked.
    if (!state || !state->IsGameStarted() || state->BlobLeft() <= 0 || !_nextBlob) return;
    if (PredictionManager* prediction = PredictionManager::Instance()) prediction->Reset();

    _currentBlob = _nextBlob;
    Blob* blob = _currentBlob.get();
    blob->ResetState(true);
    PlaceAt(*blob, transform().position());
    UpdateStats(*blob);
    blob->EnablePhysics();
    blob->object().setActive(true);

    // The follower is only reserved here; its placing, stats and activation wait for the Spawn
    // that makes it current. If none is found, that Spawn does nothing.
    _nextBlob = GetPooledBlob(RandomSquadFamily(), 1);
    if (Blob* next = _nextBlob.get()) next->SetPooled(true);
    PredictFromCurrentBlob();
}

void PlayerController::ExplodeAllBlobs(float duration) {
    BlobsPooler* pooler = _blobsPooler.get();
    if (!pooler) return;
    const std::vector<Blob*> blobs = pooler->GetActiveBlobs();
    const auto n = static_cast<float>(blobs.size());
    // With a duration of 2 and four blobs the base delays are 0, 0.5, 1 and 1.5, each scaled by
    // about 0.8 to 1.2; the first stays 0 whatever the draw. With no blobs the loop is skipped, so
    // nothing is divided by zero.
    for (std::size_t i = 0; i < blobs.size(); ++i) {
        const float spread = engine().random().range(1.f - kExplodeSpread, 1.f + kExplodeSpread);
        blobs[i]->Explode(duration / n * static_cast<float>(i) * spread);
    }
}

void PlayerController::WaitForAllBlobsToStop(std::function<void()> action, float delay) {
    BlobsPooler* pooler = _blobsPooler.get();
    const std::vector<Blob*> blobs = pooler ? pooler->GetActiveBlobs() : std::vector<Blob*>{};
    // The counters are set before the blobs are asked to wait, so a report that comes at once is
    // measured against the full count.
    _count = static_cast<int>(blobs.size());
    _stoppedBlobs = 0;
    _stopAction = std::move(action);
    // Started even with no active blobs: no report can come then, and only the timeout can run the
    // action.
    CoroutineService::Start(WaitToStopCoroutine(delay, _stopAction));
    const engine::Ref<PlayerController> self(this);
    for (Blob* blob : blobs)
        blob->WaitStop(
            [self] {
                if (PlayerController* controller = self.get()) controller->OnBlobStopped();
            },
            delay);
}

void PlayerController::OnBlobStopped() {
    ++_stoppedBlobs;
    // Each report restarts the timeout. With a delay of 3, reports at 2 and 4 seconds move the
    // earliest timeout to about 7.
    _stopDelay = 0.f;
    if (_stoppedBlobs == _count) RunStopAction();
}

void PlayerController::RunStopAction() {
    // The last report and the timeout share this flag. Whichever comes first sets it before
    // calling the action, so the other does nothing, even if the action leads back here.
    if (_isBlobsStopped) return;
    _isBlobsStopped = true;
    if (_stopAction) _stopAction();
}

namespace {

engine::Routine StopTimeout(engine::Ref<PlayerController> self, float delay, float* stopDelay,
                            std::function<void()> onTimeout) {
    // The timer lives in the controller, so that every rest report restarts it.
    while (true) {
        // Looked up again after each frame and before stopDelay is read, because that pointer
        // leads into the controller and dangles once it is gone. A delay of 0 ends the loop
        // without waiting a frame.
        PlayerController* controller = self.get();
        if (!controller) co_return;
        if (*stopDelay >= delay) break;
        *stopDelay += controller->engine().time().deltaTime();
        co_await engine::NextFrame{};
    }
    if (self) onTimeout();
}

}  // namespace

engine::Routine PlayerController::WaitToStopCoroutine(float delay, std::function<void()> action) {
    // This is a plain function that returns the routine made by StopTimeout, so the timer is reset
    // at the call itself, before the routine can read it.
    _stopDelay = 0.f;
    const engine::Ref<PlayerController> self(this);
    return StopTimeout(self, delay, &_stopDelay, [self, action = std::move(action)] {
        PlayerController* controller = self.get();
        if (!controller || controller->_isBlobsStopped) return;
        controller->_isBlobsStopped = true;
        if (action) action();
    });
}

void PlayerController::EnablePrediction() {
    if (PredictionManager* prediction = PredictionManager::Instance()) prediction->Enable();
}

void PlayerController::DisablePrediction() {
    if (PredictionManager* prediction = PredictionManager::Instance()) prediction->Disable();
}

void PlayerController::RandomizeFamilies() {
    std::array<BlobFamily, kBlobFamilyCount> all{};
    // The cast relies on the families being numbered from 0 without gaps.
    for (int f = 0; f < kBlobFamilyCount; ++f) all[static_cast<std::size_t>(f)] = static_cast<BlobFamily>(f);
    std::mt19937 generator(std::random_device{}());
    // A Fisher-Yates shuffle: each place from the last down to index 1 swaps with a pick from 0 to
    // i inclusive. Allowing i itself lets an entry stay where it is, which an even shuffle needs.
    for (std::size_t i = all.size() - 1; i > 0; --i) {
        std::uniform_int_distribution<std::size_t> pick(0, i);
        std::swap(all[i], all[pick(generator)]);
    }
    // The entries were distinct before the shuffle, so the squad has no duplicates. Only the list
    // changes here; pools and upgrades follow when Init is given a squad.
    _blobFamilies.assign(all.begin(), all.begin() + kSquadSize);
}

}  // namespace Game
