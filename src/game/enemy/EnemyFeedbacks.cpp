/*
 * Turns the enemy's events into face changes, a shake, an explosion effect, a haptic and a sound.
 * RegisterEnemy connects the handlers and records the rest position; each reported hit then sets
 * the mood, shows a passing hurt face and starts a shake, whose end starts a second tween back to
 * rest. Both tweens move this object's own transform, so a new hit has to stop them before it
 * starts another.
 */
#include "game/enemy/EnemyFeedbacks.h"

#include "audio/AudioManager.h"
#include "core/Haptics.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "game/data/EnemyData.h"
#include "game/enemy/EnemyController.h"
#include "game/enemy/EnemyFace.h"

namespace Game {

void EnemyFeedbacks::Awake() {
    if (!_enemyFace) _enemyFace = object().getComponentInChildren<EnemyFace>(true);
    if (!_gravityFx) _gravityFx = object().getComponentInChildren<engine::ParticleSystem>(true);
    _initialPosition = transform().position();
}

void EnemyFeedbacks::OnEnable() {
    _initialPosition = transform().position();
}

// The handlers capture this and the tweens hold a plain pointer to the transform, so both are cut
// off before the object goes.
void EnemyFeedbacks::OnDestroy() {
    Unsubscribe();
    _shake.kill();
    _settle.kill();
}

void EnemyFeedbacks::SetGravityFx(engine::ParticleSystem* gravityFx) {
    _gravityFx = gravityFx;
}

void EnemyFeedbacks::Unsubscribe() {
    _destroyedConnection.release();
    _explodedConnection.release();
    _hitConnection.release();
    _faceConnection.release();
}

void EnemyFeedbacks::RegisterEnemy(EnemyController* enemyController,
                                   std::shared_ptr<const EnemyData> enemyData) {
    Unsubscribe();
    _enemyController = enemyController;
    _enemyData = std::move(enemyData);
    // The level has placed the enemy by now: this is where a shake settles back to.
    _initialPosition = transform().position();
    // A null enemy still drops the old subscriptions and updates the rest position; it just
    // connects nothing new.
    if (!enemyController) return;
    const engine::Lifetime owner = lifetime();
    _destroyedConnection = enemyController->OnEnemyDestroyed.connect(owner, [this] { OnEnemyDestroyed(); });
    _explodedConnection = enemyController->OnEnemyExploded.connect(owner, [this] { OnEnemyExploded(); });
    _hitConnection = enemyController->OnEnemyHit.connect(
        owner,
        [this](glm::vec2 position, float progress, int level) { OnEnemyHit(position, progress, level); });
    _faceConnection =
        enemyController->OnFaceChanged.connect(owner, [this](Game::Face face) { OnFaceChanged(face); });
}

void EnemyFeedbacks::OnFaceChanged(Game::Face face) {
    if (_enemyFace) _enemyFace->SetFace(face);
}

void EnemyFeedbacks::OnEnemyHit(glm::vec2 /*position*/, float progress, int level) {
    if (_enemyFace) {
        // The mood goes in before Hurt, because the hurt face gives way to whatever mood is
        // stored. At 0.85 the mood stays as it was, at 0.79 it turns Angry, and at 0 it turns
        // Dead.
        if (progress <= 0.f) {
            _enemyFace->SetFace(Face::Dead);
        } else if (progress < kAngryProgress) {
            _enemyFace->SetFace(Face::Angry);
        }
        _enemyFace->Hurt(level == kMaxBlobLevel ? Face::Hurt : Face::Sad);
    }

    // A shake that is still running is dropped, so quick hits never leave the enemy off its rest.
    _shake.kill();
    // A settle left running would pull the object towards rest while the new shake moves it.
    _settle.kill();
    engine::Transform* target = &transform();
    const engine::Ref<engine::Object> owner(&object());
    auto alive = [owner] { return static_cast<bool>(owner); };
    auto get = [target] { return target->position(); };
    auto set = [target](glm::vec3 p) { target->setPosition(p); };
    // Rest is the recorded position, not the current one, which may be off centre when a hit
    // interrupts a shake. Otherwise offsets would add up from hit to hit.
    const glm::vec3 rest = _initialPosition;
    engine::TweenManager& tweens = engine().tweens();
    // Depth stays put: the camera looks straight down it, and drawing order follows it.
    _shake = tweens
                 .shake(get, set, kShakeSeconds, glm::vec3(kShakeStrength, kShakeStrength, 0.f),
                        engine().random().generator(), kShakeVibrato, kShakeRandomness, true)
                 .link(alive)
                 .onComplete([self = engine::Ref<EnemyFeedbacks>(this), get, set, rest, alive] {
                     // The shake and the settle are separate tweens, so this component is checked
                     // again before it is used to start the second one. Together they last 0.5 +
                     // 0.2 = 0.7 s.
                     if (!self) return;
                     self->_settle = self->engine()
                                         .tweens()
                                         .to(get, set, rest, kSettleSeconds)
                                         .setEase(engine::Ease::OutBack)
                                         .link(alive);
                 });
}

void EnemyFeedbacks::OnEnemyExploded() {
    const glm::vec3 at = transform().position();
    if (_enemyData && !_enemyData->ExplosionFx().empty()) {
        engine::Object* fx = engine().templates().instantiate(_enemyData->ExplosionFx());
        if (fx) {
            // Placed before it is activated, so the effect does not start at the template's own
            // position.
            fx->transform().setPosition(at);
            fx->setActive(true);
            if (auto* particles = fx->getComponentInChildren<engine::ParticleSystem>()) particles->play();
        }
    }
    BrannicTools::Core::Haptics::PlayHaptic(BrannicTools::Core::Haptics::HapticsType::HeavyImpact);
    if (_enemyData && _enemyData->ExplosionSfx())
        BrannicTools::AudioManager::AudioManager::Play(_enemyData->ExplosionSfx());
    if (_gravityFx) _gravityFx->stop();
}

}  // namespace Game
