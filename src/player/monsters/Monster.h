#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class AnimationHit;
class BrickWall;
class CapsuleCollider;
class Enemy;
class Evolution;
class GroupWalls;
class MonsterAnimator;
class MonsterScale;
class MonsterView;
class Player;
class PlayerMove;
class Rage;
class SphereCollider;
class VirtualCamera;
class Wall;
class ZoneMove;

// One body the player can be. Every body is a child of the player's object and only the
// current one is active; bodies are linked into evolution chains by their next and back
// monsters and carry the `Evolution` that sets their size range, speed and camera.
// A monster's kind is its class (see MonsterKinds.h); this base is abstract.
// An inactive body gets no frames but keeps its fields, its remembered size included.
// Contacts with walls, brick walls, enemies, traps and fences, and the rage meter, join with
// those obstacles. A body without a rage meter set takes the scene's before its first frame,
// so the many bodies of a rig need no wiring per level.
class Monster : public Component {
public:
    // Rage gained by each hit on a wall.
    static constexpr float WallHitRage = 0.05f;
    // How far the monster's body may stand off a wall's face and still attack it.
    static constexpr float WallReach = 0.1f;

    // Makes the player's first-evolution body of the same kind as `monster` (usually a
    // catalogue template: only its kind is used) the current monster, with the player's
    // refusals. Throws std::invalid_argument when the player has no body of that kind: a gate
    // of such a kind is a fault in the level data.
    void ApplyMonsterFromGate(const Monster& monster);
    // Resets the zone entered before (the same zone too), then remembers this one.
    void OnZoneMoveEnter(mr::ZoneMove& zone);
    // Remembers the zone without resetting the previous one.
    void SetZoneMove(mr::ZoneMove* zone);

    // Grow or shrink by one step within the evolution's range, moving the main camera's
    // follow height by one camera step the same way; the new size is remembered.
    void Increase(float step);
    void Decrease(float step);
    // Re-applies the remembered size, if the body has ever grown or shrunk.
    void SetCurrentScale();
    // Remembers the present size, unless a size is remembered already.
    void RememberPresentScale();
    // The main camera's follow height moved by `sign` camera steps, within the evolution's
    // tracked range; x and z stay.
    void SetTransposerOffset(float sign);
    // The follow height set as given, unclamped.
    void SetCameraOffset(float offset);
    // Idle, then the object is deactivated.
    void Die();
    // The object is activated, then it runs.
    void Active();
    // Forgets the zone and ends the automatic speed restore after walls (the boss).
    void Reset();
    void MoveOnGround();

    // Wall contacts (MonsterWallContact.cpp). One physics step of attack on a wall: the
    // runner stops, and every `TimeBetweenChangeHealth` seconds of contact, gathered across
    // walls, one hit takes the evolution's damage off the wall and off the player.
    void ApplyWall(mr::Wall& wall);
    // Unless the player is in the rage evolution, the brick wall's damage off the player and
    // its reward onto the rage meter.
    void OnBrickWallEnter(mr::BrickWall& brickWall);
    // An enemy met solidly: one with a character mover loses it and gives its reward at
    // once; every enemy is then stopped and marked hit, takes its damage off the player and
    // gives its reward (so one with a mover gives it twice).
    void CollideEnemy(mr::Enemy& enemy);
    // A breakable trap touched: its reward goes onto the rage meter.
    void OnTrap(float reward);
    // Smashes the wall group marked by a wall touched in rage mode, if any. Marking a group
    // schedules it for the scheduler's next pass, so the group bursts in the same frame.
    void RangeAttack();
    mr::Wall* CurrentWall() const;
    float CurrentTime() const { return _currentTime; }
    bool IsRangePending() const { return _isRange; }

    // The properties of the design, named as it names them; types inside this class are
    // therefore written with their namespace.
    mr::Evolution* Evolution() const { return _evolution.get(); }
    const std::shared_ptr<mr::Evolution>& EvolutionAsset() const { return _evolution; }
    void SetEvolution(std::shared_ptr<mr::Evolution> evolution) {
        _evolution = std::move(evolution);
    }
    // Throws std::logic_error naming the object when the body has no evolution.
    const mr::Evolution& RequiredEvolution() const;
    Monster* NextMonster() const;
    Monster* BackMonster() const;
    void SetNextMonster(Monster* monster);
    void SetBackMonster(Monster* monster);
    mr::ZoneMove* CurrentZoneMove() const;
    float OffsetY() const { return _offsetY; }
    mr::Rage* Rage() const;
    void SetRage(mr::Rage* rage);
    float CurrentScale() const { return _currentScale; }
    bool IsHitBoss() const { return _isHitBoss; }
    mr::MonsterAnimator* MonsterAnimator() const;
    // Throws std::logic_error naming the object when the body has no MonsterAnimator.
    mr::MonsterAnimator& RequiredAnimator() const;
    mr::AnimationHit* AnimationHit() const;
    mr::Player* Player() const;
    mr::PlayerMove* PlayerMove() const;

    // Set in the scene or on the catalogue template.
    std::shared_ptr<mr::MonsterView> View;
    // The one name a player reads for this monster, in every form of its chain (traces,
    // screens, the command line): its view's name, or its kind for a body without a view.
    std::string DisplayName() const;

    void Fields(FieldVisitor& v) override;
    void Operations(OperationTable& table) override;

protected:
    Monster() = default;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    // Whether the rage meter is in rage mode; never without a meter.
    bool IsRaging() const;
    void AddRage(float value);
    mr::Player& RequiredPlayer() const;
    mr::PlayerMove& RequiredPlayerMove() const;
    mr::MonsterScale& RequiredScale() const;

    std::shared_ptr<mr::Evolution> _evolution;
    ObjectRef<Monster> _nextMonsters;
    ObjectRef<Monster> _backMonster;
    float _offsetY = 3.0f;
    ObjectRef<mr::Rage> _rage;
    ObjectRef<mr::SphereCollider> _sphereCollider;
    ObjectRef<mr::GroupWalls> _groupWalls;
    ObjectRef<mr::MonsterAnimator> _monsterAnimator;
    ObjectRef<mr::Wall> _currentWall;
    ObjectRef<mr::CapsuleCollider> _capsuleCollider;
    ObjectRef<mr::ZoneMove> _currentZoneMove;
    ObjectRef<mr::MonsterScale> _monsterScale;
    float _currentTime = 0.0f;
    float _currentScale = 0.0f;
    bool _isHitBoss = false;
    bool _isRange = false;
    ObjectRef<mr::VirtualCamera> _followOffsetCamera;
    ObjectRef<mr::AnimationHit> _animationHit;
    ObjectRef<mr::PlayerMove> _playerMove;
    ObjectRef<mr::Player> _player;
};

}  // namespace mr
