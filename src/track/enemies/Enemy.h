#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/routines/Routine.h"

namespace mr {

class Animator;
class Player;
class Rigidbody;
class Transform;

// A ragdoll figure standing in the runner's way. It stays animated, its bones kinematic,
// until it is hit: then the bones go physical, its animation stops and the hips are thrown
// backwards. A solid contact with the player's object hands it to the player's current
// monster, which takes the enemy's damage off the player and its reward onto the rage meter.
// Its bones sit on a layer of their own (not the figure's), so its mover does not walk into
// them; the figure's layer and theirs stop colliding when it is created.
// This base is abstract: a patrol or a pursuer decides how it meets the runner.
class Enemy : public Component {
public:
    static constexpr float DefaultPower = 270.0f;

    float Reward() const { return _reward; }
    bool IsMove() const { return _isMove; }
    bool IsHit() const { return _isHit; }
    int Damage() const { return _damage; }
    mr::Player* Player() const { return _player.Get(); }
    size_t BoneCount() const { return _bones.size(); }

    void ChangeControlMove(bool flag) { _isMove = flag; }
    // Marks the enemy as hit: it will not hit or chase any more.
    void ChangeIsHit() { _isHit = false; }
    // Kinematic bones with the animation on (true), or a free ragdoll (false).
    void EnableBones(bool isKinematic);
    // Throws the ragdoll backwards: an impulse against the enemy's forward axis on the hips.
    // Once the hips have fallen out of sight below the track, the enemy is destroyed.
    void ApplyHipsForce();
    // Knocked away by the player standing at `target`.
    virtual void TakeDamage(const Transform& target) = 0;

    void Fields(FieldVisitor& v) override;

protected:
    Enemy() = default;
    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;

    mr::Animator* OwnAnimator() const { return _animator.Get(); }
    void SetPlayer(mr::Player& player) { _player = &player; }

    int _damage = 1;
    float _reward = 0.1f;
    ObjectRef<Rigidbody> Hips;
    float _power = DefaultPower;
    bool _isMove = false;
    bool _isHit = true;

private:
    Routine DestroyWhenFallen(float thrownFromHeight);

    ObjectRef<mr::Animator> _animator;
    std::vector<ObjectRef<Rigidbody>> _bones;
    ObjectRef<mr::Player> _player;
    // Watches the last throw's fall; a new throw restarts it from the new height.
    RoutineHandle _fallWatch;
};

}  // namespace mr
