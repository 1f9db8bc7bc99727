#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class AnimationHit;
class Boss;
class BossDefeatStage;
class FinisherMonsterSpawner;
class HitEffect;
class HitEffects;
class Player;
class StickmansCounter;

// The tapping fight with the level's boss. Each tap starts a punch of the player's monster;
// the boss punches back without pause. Three landed punches kill the boss on every level, at
// most seven of the boss's kill the player. The beaten boss is pushed back into the multiplier
// line, harder the larger the share of trampled stickmen.
class BossFight : public Component {
    MR_COMPONENT(BossFight)

public:
    static constexpr int EnemyHitsToKill = 7;
    static constexpr int PlayerHitsToKill = 3;
    static constexpr float BossPushMaxForce = 9000.0f;
    static constexpr int MinPlayerDamage = 15;
    static constexpr int DamagePerLevel = 5;

    // The boss's damage per landed punch for a player starting the fight with `health`:
    // health / 7 rounded up (at least 1 for a living player).
    static int EnemyDamage(int playerHealth);
    // Share of trampled stickmen, the push's multiplier. A level without stickmen (total 0)
    // pushes with the full force: nothing could be trampled, so nothing was missed.
    static float ForceMultiplier(int dead, int total);

    // Level set-up: the stickman counter (may be null: a level without stickmen) and the
    // player's damage per landed punch.
    void Initialize(StickmansCounter* stickmansCounter, int playerDamage);
    // Starts the fight: listens to both sides' punches and deaths, sizes the boss's blows
    // from the player's health, starts the boss's attacks, enables taps and starts the
    // player's first punch at once. Throws std::logic_error without a spawned boss.
    void StartFight(Player& player, AnimationHit& playerAnimationHit);
    // Stops the boss's attacks.
    void StopFight();

    // The spawner's boss (null before it spawned one).
    Boss* CurrentBoss() const;
    // The spawner holds a boss to fight: false when the finisher's set-up failed (reported
    // then), and the trigger then lets the runner pass.
    bool IsReady() const;
    int PlayerDamage() const { return _playerDamage; }
    int EnemyDamage() const { return _enemyDamage; }
    float ForceMultiplier() const { return _forceMultiplier; }
    bool IsFighting() const { return _fighting; }

    void Fields(FieldVisitor& v) override;

protected:
    // Disabled until the fight starts, so taps before it do nothing.
    void Awake() override;
    void Update() override;

private:
    void OnPlayerHit();
    void OnBossHit();
    void OnBossDied();
    void OnDead();

    ObjectRef<FinisherMonsterSpawner> _finisherMonsterSpawner;
    ObjectRef<BossDefeatStage> _bossDefeatStage;
    ObjectRef<HitEffects> _hitEffects;

    ObjectRef<Player> _player;
    ObjectRef<AnimationHit> _playerAnimationHit;
    int _playerDamage = 0;
    int _enemyDamage = 0;
    ObjectRef<StickmansCounter> _stickmansCounter;
    float _forceMultiplier = 1.0f;
    ObjectRef<HitEffect> _playerHitEffect;
    ObjectRef<Boss> _boss;
    bool _fighting = false;

    // The punch subscriptions stay for the rest of the level (a punch under way when the boss
    // died still lands); the deaths are one-shot.
    Subscription _playerHit;
    Subscription _bossHit;
    Subscription _bossDied;
    Subscription _playerDead;
};

}  // namespace mr
