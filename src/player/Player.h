#pragma once

#include <memory>
#include <vector>

#include "economy/money/IPlayerMoney.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/math/MathTypes.h"
#include "player/health/IHealth.h"

namespace mr {

class Evolution;
class Haptic;
class Monster;
class PlayerMove;
class VirtualCamera;

// The player's runner: its health and money, which monster body it is and which evolution
// applies, damage and healing turned into shrinking, growing and evolving, the rage evolution,
// the start of the run and death.
// The monster bodies are children of its object; exactly one is active, the current monster.
// Needs a PlayerMove on its own object; a Haptic there pulses on every hit. Property names follow
// the design, so types inside this class are written with their namespace.
class Player : public Component {
    MR_COMPONENT(Player)

public:
    // The health and money of this level, shared with whoever made them (the bootstrapper).
    // Call before the player is enabled; a health installed later is still the one `Die`
    // listens to.
    void Initialize(std::shared_ptr<IHealth> health, std::shared_ptr<IPlayerMoney> money);

    // The scene fields that are references, for a rig built in code; call before the player
    // is first activated.
    void SetRig(Monster* startMonster, const std::vector<Monster*>& monstersFirstEvolution,
                mr::VirtualCamera* mainCamera);

    // The installed health, or a plain one made from `_startHealth` on first read.
    IHealth& Health();
    const std::shared_ptr<IHealth>& HealthShared();
    IPlayerMoney* Money() const { return _money.get(); }
    // The same money for holders that must not outlive it unnoticed (the upgrades panel).
    const std::shared_ptr<IPlayerMoney>& MoneyShared() const { return _money; }
    bool IsRange() const { return _isRange; }
    void SetIsRange(bool value) { _isRange = value; }
    bool IsDie() const { return _isDie; }
    // Null before the first frame.
    mr::Evolution* CurrentEvolution() const { return _currentEvolution.get(); }
    // Throws std::logic_error before the first frame.
    const mr::Evolution& RequiredEvolution() const;
    // The active body; after death, still the body that was active.
    Monster* CurrentMonster() const;
    const std::vector<ObjectRef<Monster>>& MonstersFirstEvolution() const {
        return _monstersFirstEvolution;
    }
    Monster* StartMonster() const;
    mr::PlayerMove* PlayerMove() const;
    mr::VirtualCamera* MainCamera() const;
    float RageHealthOffset() const { return _rageHealthOffset; }

    // The run starts on the scheduler's next pass, never inside this call.
    void StartMove();
    void ApplyStartLevel();
    // Advance and steering off.
    void PrepareToFinish();
    void JumpUp() { JumpStarted.Raise(); }
    void JumpDown() { FallStarted.Raise(); }
    // One size step smaller per hit of at least 1, whatever the damage; then the evolution
    // check, also for a damage that changed nothing.
    void TakeDamage(int damage);
    // Any amount; the monster grows one size step unless in rage mode.
    void ApplyHealth(int amount);
    // At most one step along the chain, back before forward; then the remembered size.
    void CheckIsChangeEvolution();
    // Refused silently for a missing monster, one without a back monster (the start form),
    // in rage mode and after death.
    void SetNextEvolution(Monster* monster);
    void SetRageEvolution(const mr::Evolution& evolution);
    void ResetRagerEvolution();
    // The camera and size steps of the current evolution: its tracked height range and size
    // range over its health band.
    float ChangeCameraOffset() const;
    float ChangeSizeOfCurrentMonster() const;
    void Die();

    Event<> JumpStarted;
    Event<> FallStarted;
    // The new monster's local position.
    Event<Vec3> Evolved;
    Event<mr::Evolution&> EvolutionChanged;
    Event<float> RageEvolutionSet;
    Event<float> ScaleChanged;
    Event<> Dead;

    void Fields(FieldVisitor& v) override;
    void Operations(OperationTable& table) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    mr::PlayerMove& RequiredPlayerMove() const;
    Monster& RequiredCurrentMonster() const;
    void ListenForDeath();

    int _startHealth = 20;
    std::vector<ObjectRef<Monster>> _monstersFirstEvolution;
    ObjectRef<Monster> _startMonster;
    ObjectRef<mr::VirtualCamera> _mainVirtualCamera;
    ObjectRef<mr::PlayerMove> _playerMove;
    float _rageHealthOffset = 8.0f;
    ObjectRef<Haptic> _haptic;
    std::shared_ptr<IHealth> _health;
    std::shared_ptr<IPlayerMoney> _money;
    bool _isRange = false;
    bool _isDie = false;
    std::shared_ptr<mr::Evolution> _currentEvolution;
    ObjectRef<Monster> _currentMonster;
    Subscription _deadSubscription;
};

}  // namespace mr
