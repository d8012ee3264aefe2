#pragma once
#include <memory>
#include <string>

#include "core/Haptics.h"
#include "game/data/BlobFamily.h"

namespace BrannicTools::AudioManager {
class AudioData;
}

namespace Game {

// Authored data of one blob family at one level. The three levels of a family form a chain through
// NextEvolution (1 → 2 → 3 → none); Family and Level select the blob, effect and crater pools. Read-only at
// run time except for the tuning setters, which change every blob sharing this data.
class BlobData {
  public:
    using AudioPtr = std::shared_ptr<BrannicTools::AudioManager::AudioData>;

    static constexpr float kDefaultMergeDelay = 0.2f;
    static constexpr float kDefaultEvolutionDelay = 0.05f;

    // The asset's name (its file name without extension).
    const std::string& Name() const { return _name; }

    // Resource name of the body picture (SVG art).
    const std::string& Sprite() const { return _sprite; }
    BlobFamily Family() const { return _family; }
    int Level() const { return _level; }
    // The data of the blob a merge of two of these produces; null for the last level (no blob is produced).
    const std::shared_ptr<BlobData>& NextEvolution() const { return _nextEvolution; }
    float Mass() const { return _mass; }
    float ExplosionForce() const { return _explosionForce; }
    float ExplosionRadius() const { return _explosionRadius; }
    float MergeDelay() const { return _mergeDelay; }
    float EvolutionDelay() const { return _evolutionDelay; }
    // Name of the clip played on the blob just before it explodes at the end of a level.
    const std::string& ExplodeAnimationClip() const { return _explodeAnimationClip; }
    BrannicTools::Core::Haptics::HapticsType HapticType() const { return _hapticType; }
    // Null when the blob has no such sound.
    const AudioPtr& ImpactSfx() const { return _impactSfx; }
    const AudioPtr& ExplosionSfx() const { return _explosionSfx; }

    // Live tuning only (the blob pooler's UpdateBlobs).
    void SetMass(float mass) { _mass = mass; }
    void SetExplosionForce(float force) { _explosionForce = force; }
    void SetExplosionRadius(float radius) { _explosionRadius = radius; }
    void SetMergeDelay(float delay) { _mergeDelay = delay; }
    void SetEvolutionDelay(float delay) { _evolutionDelay = delay; }

  private:
    friend class StagedContentBuilder;
    friend class BlobDataReader;
    friend class GameDataLinkSession;

    std::string _name;
    std::string _sprite;
    BlobFamily _family = BlobFamily::Fire;
    int _level = 1;
    std::shared_ptr<BlobData> _nextEvolution;
    float _mass = 0.f;
    float _explosionForce = 0.f;
    float _explosionRadius = 0.f;
    float _mergeDelay = kDefaultMergeDelay;
    float _evolutionDelay = kDefaultEvolutionDelay;
    std::string _explodeAnimationClip;
    BrannicTools::Core::Haptics::HapticsType _hapticType = BrannicTools::Core::Haptics::HapticsType::None;
    AudioPtr _impactSfx;
    AudioPtr _explosionSfx;
};

}  // namespace Game
