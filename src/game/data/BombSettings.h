#pragma once

namespace Game {

// Throwing and contact physics shared by every blob.
class BombSettings {
  public:
    static constexpr float kDefaultThrowForce = 35.f;
    static constexpr float kDefaultDampingFactor = 75.f;
    static constexpr float kDefaultCollisionBounce = 0.3f;
    static constexpr float kDefaultBombCollisionBounce = 0.1f;
    static constexpr float kDefaultExpCenterDirectionFactor = 3.f;

    // Upward impulse given to a thrown blob and to the prediction body.
    float ThrowForce() const { return _throwForce; }
    // The next four are copied into the BlobPhysicsData of every throw.
    float DampingFactor() const { return _dampingFactor; }
    float CollisionBounce() const { return _collisionBounce; }
    float BombCollisionBounce() const { return _bombCollisionBounce; }
    float ExpCenterDirectionFactor() const { return _expCenterDirectionFactor; }

  private:
    friend class BombSettingsReader;

    float _throwForce = kDefaultThrowForce;
    float _dampingFactor = kDefaultDampingFactor;
    float _collisionBounce = kDefaultCollisionBounce;
    float _bombCollisionBounce = kDefaultBombCollisionBounce;
    float _expCenterDirectionFactor = kDefaultExpCenterDirectionFactor;
};

}  // namespace Game
