/*
 * Runs the exchange of punches between player and boss. StartFight wires both AnyHit events and
 * both deaths; from then on Update turns presses into punches, while OnPlayerHit and OnBossHit
 * turn landed punches into damage. The fight ends in OnBossDied, which hands over to the defeat
 * stage and pushes the boss, or in OnDead, which stops the boss's attacks. Initialize has to come
 * before StartFight, because the push multiplier is worked out there from the counter it supplies.
 */
#include "finisher/BossFight.h"

#include <cmath>
#include <stdexcept>

#include "finisher/Boss.h"
#include "finisher/BossDefeatStage.h"
#include "finisher/FinisherMonsterSpawner.h"
#include "finisher/HitEffect.h"
#include "finisher/HitEffects.h"
#include "platform/camera/CameraNoise.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"
#include "player/animation/AnimationHit.h"
#include "track/enemies/StickmansCounter.h"

namespace mr {

MR_REGISTER_COMPONENT(BossFight);

int BossFight::EnemyDamage(int playerHealth) {
    // Dividing as floats and rounding up keeps the seventh punch deadly: health 100 gives 15, and
    // 7 x 15 = 105, whereas integer division would give 14 and leave 2.
    return static_cast<int>(std::ceil(static_cast<float>(playerHealth) / EnemyHitsToKill));
}

float BossFight::ForceMultiplier(int dead, int total) {
    if (total <= 0) {
        return 1.0f;
    }
    // The casts keep the fraction: 30 of 40 gives 0.75, where integer division would give 0.
    return static_cast<float>(dead) / static_cast<float>(total);
}

void BossFight::Fields(FieldVisitor& v) {
    v("_finisherMonsterSpawner", _finisherMonsterSpawner);
    v("_bossDefeatStage", _bossDefeatStage);
    v("_hitEffects", _hitEffects);
}

void BossFight::Awake() {
    SetEnabled(false);
}

void BossFight::Initialize(StickmansCounter* stickmansCounter, int playerDamage) {
    _stickmansCounter = stickmansCounter;
    _playerDamage = playerDamage;
}

void BossFight::StartFight(Player& player, AnimationHit& playerAnimationHit) {
    FinisherMonsterSpawner* spawner = _finisherMonsterSpawner.Get();
    Boss* boss = spawner != nullptr ? spawner->Boss() : nullptr;
    // Checked before anything is stored or connected, so a throw leaves the fight as it was.
    if (boss == nullptr || boss->AnimationHit() == nullptr) {
        throw std::logic_error(ErrorText(" has no spawned boss to fight"));
    }
    _boss = boss;
    _player = &player;
    _playerAnimationHit = &playerAnimationHit;
    _playerDead = player.Dead.Connect(this, &BossFight::OnDead);
    _playerHit = playerAnimationHit.AnyHit.Connect(this, &BossFight::OnPlayerHit);
    _bossHit = boss->AnimationHit()->AnyHit.Connect(this, &BossFight::OnBossHit);
    _bossDied = boss->Died.Connect(this, &BossFight::OnBossDied);
    _playerHitEffect = player.GetComponentInChildren<HitEffect>();

    // Fixed from the starting health and set before the boss attacks, so the blows keep their size
    // as the health drops.
    _enemyDamage = EnemyDamage(player.Health().CurrentValue());
    boss->StartAttacking();
    const StickmansCounter* counter = _stickmansCounter.Get();
    // Without a counter, 0 of 0 selects the full multiplier of 1.
    _forceMultiplier = counter != nullptr ? ForceMultiplier(counter->Dead(), counter->Total())
                                          : ForceMultiplier(0, 0);
    _fighting = true;
    SetEnabled(true);
    playerAnimationHit.TryStartRandomAttack();
}

bool BossFight::IsReady() const {
    const FinisherMonsterSpawner* spawner = _finisherMonsterSpawner.Get();
    const Boss* boss = spawner != nullptr ? spawner->Boss() : nullptr;
    return boss != nullptr && boss->Health() != nullptr && boss->AnimationHit() != nullptr;
}

Boss* BossFight::CurrentBoss() const {
    const FinisherMonsterSpawner* spawner = _finisherMonsterSpawner.Get();
    return spawner != nullptr ? spawner->Boss() : nullptr;
}

void BossFight::StopFight() {
    if (Boss* boss = _boss.Get()) {
        boss->StopAttacking();
    }
    _fighting = false;
}

void BossFight::Update() {
    if (!GetWorld().Require<Input>().PointerPressedThisFrame()) {
        return;
    }
    // A tap during a running punch is dropped, not queued.
    if (AnimationHit* hit = _playerAnimationHit.Get()) {
        hit->TryStartRandomAttack();
    }
}

void BossFight::OnPlayerHit() {
    Boss* boss = _boss.Get();
    if (boss == nullptr) {
        return;
    }
    boss->ApplyDamage(_playerDamage);
    if (HitEffect* effect = boss->HitEffect()) {
        effect->Play();
    }
    if (HitEffects* effects = _hitEffects.Get()) {
        effects->Play();
    }
}

void BossFight::OnBossHit() {
    Player* player = _player.Get();
    // A punch under way when either side fell still lands in the animation: a dead player
    // takes no more blows (each would raise its death again), and a beaten boss deals none
    // (it would turn a won fight into a lost level).
    const Boss* boss = _boss.Get();
    if (player == nullptr || player->IsDie() || (boss != nullptr && boss->IsDead())) {
        return;
    }
    // Change takes a signed amount, so damage goes in as a negative number.
    player->Health().Change(-_enemyDamage);
    if (HitEffect* effect = _playerHitEffect.Get()) {
        effect->Play();
    }
    if (HitEffects* effects = _hitEffects.Get()) {
        effects->Play();
    }
}

void BossFight::OnBossDied() {
    // Dropped first, so a repeated death report does not run these steps again.
    _bossDied.Reset();
    _fighting = false;
    Boss* boss = _boss.Get();
    // The stage subscribes to the walls before the push, so a wall reached by the thrown boss is
    // already heard.
    if (BossDefeatStage* stage = _bossDefeatStage.Get(); stage != nullptr && _player) {
        stage->Enter(*_player.Get());
    }
    // A multiplier of 0.75 gives 9000 x 0.75 = 6750 against the boss's forward direction. A
    // multiplier of 0 gives no force, and the stage then falls back on its timeout if no wall is
    // passed.
    if (boss != nullptr) {
        // Backwards, away from the player and into the multiplier line.
        boss->Push(boss->GetTransform().Forward() * (-BossPushMaxForce * _forceMultiplier));
    }
    // This ends the tapping only; the punch subscriptions stay connected, which is why OnBossHit
    // checks for deaths itself.
    SetEnabled(false);
}

void BossFight::OnDead() {
    _playerDead.Reset();
    StopFight();
}

}  // namespace mr
