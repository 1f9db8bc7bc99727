/*
 * Ties health to the player's body: damage and healing change the health, resize the current
 * monster and then let CheckIsChangeEvolution compare the health with the evolution's two
 * thresholds, which may swap the monster. Awake picks the start monster and Start reads its
 * evolution; code that needs an evolution throws std::logic_error while none is set. The _isRange
 * and _isDie flags both block swaps, and _isRange also keeps healing from growing the body. Events
 * announce size changes, swaps, rage and death.
 */
#include "player/Player.h"

#include <stdexcept>

#include "movement/input/PlayerMove.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/animation/MonsterAnimator.h"
#include "player/health/Health.h"
#include "player/monsters/Evolution.h"
#include "player/monsters/Monster.h"
#include "services/ads/ADSManager.h"
#include "services/haptics/Haptic.h"

namespace mr {

MR_REGISTER_COMPONENT(Player);

void Player::Fields(FieldVisitor& v) {
    v("_startHealth", _startHealth);
    v("_monstersFirstEvolution", _monstersFirstEvolution);
    v("_startMonster", _startMonster);
    v("_mainVirtualCamera", _mainVirtualCamera);
    v("_rageHealthOffset", _rageHealthOffset);
}

void Player::Operations(OperationTable& table) {
    table.Add("StartMove", [this] { StartMove(); });
    table.Add("ApplyStartLevel", [this] { ApplyStartLevel(); });
    table.Add("PrepareToFinish", [this] { PrepareToFinish(); });
    table.Add("JumpUp", [this] { JumpUp(); });
    table.Add("JumpDown", [this] { JumpDown(); });
    table.Add("ResetRagerEvolution", [this] { ResetRagerEvolution(); });
}

void Player::Awake() {
    // A rewarded ad ready by the level's end. A scene started without the boot scene has no
    // ad manager, and the level plays without ads.
    if (ADSManager* ads = ADSManager::Instance()) {
        ads->LoadRewardedAd();
    }
    _haptic = GetComponent<Haptic>();
    _playerMove = GetComponent<mr::PlayerMove>();
    // Copied here once, so a SetRig call after Awake changes the start monster but not the current
    // one.
    _currentMonster = _startMonster;
    Require(_startMonster, "_startMonster");
}

void Player::OnEnable() {
    ListenForDeath();
}

void Player::OnDisable() {
    _deadSubscription.Reset();
}

void Player::ListenForDeath() {
    _deadSubscription = Health().Dead().Connect(this, &Player::Die);
}

void Player::Start() {
    _currentEvolution = RequiredCurrentMonster().EvolutionAsset();
    const mr::Evolution& evolution = RequiredEvolution();
    RequiredPlayerMove().SetSpeed(evolution.MoveSpeed());
    EvolutionChanged.Raise(*_currentEvolution);
}

void Player::Initialize(std::shared_ptr<IHealth> health, std::shared_ptr<IPlayerMoney> money) {
    if (!health || !money) {
        throw std::invalid_argument("Player.Initialize needs a health and a money object");
    }
    _health = std::move(health);
    _money = std::move(money);
    // A live subscription still belongs to the previous health object, so it is made anew on the
    // given one. Without one, OnEnable connects later.
    if (_deadSubscription.Connected()) {
        ListenForDeath();
    }
}

void Player::SetRig(Monster* startMonster, const std::vector<Monster*>& monstersFirstEvolution,
                    mr::VirtualCamera* mainCamera) {
    _startMonster = startMonster;
    _monstersFirstEvolution.assign(monstersFirstEvolution.begin(), monstersFirstEvolution.end());
    _mainVirtualCamera = mainCamera;
}

IHealth& Player::Health() {
    return *HealthShared();
}

const std::shared_ptr<IHealth>& Player::HealthShared() {
    // Created on first use, so OnEnable can subscribe even when Initialize has not supplied a
    // health object. The start health is read only at that moment.
    if (!_health) {
        _health = std::make_shared<mr::Health>(_startHealth);
    }
    return _health;
}

const mr::Evolution& Player::RequiredEvolution() const {
    if (!_currentEvolution) {
        throw std::logic_error(
            ErrorText(" has no current evolution (before its first frame, or a "
                      "monster without _evolution)"));
    }
    return *_currentEvolution;
}

Monster* Player::CurrentMonster() const {
    return _currentMonster.Get();
}

Monster& Player::RequiredCurrentMonster() const {
    if (Monster* monster = _currentMonster.Get()) {
        return *monster;
    }
    throw std::logic_error(ErrorText(" has no current monster"));
}

Monster* Player::StartMonster() const {
    return _startMonster.Get();
}

mr::PlayerMove* Player::PlayerMove() const {
    return _playerMove.Get();
}

mr::PlayerMove& Player::RequiredPlayerMove() const {
    if (mr::PlayerMove* move = _playerMove.Get()) {
        return *move;
    }
    throw std::logic_error(ErrorText(" needs a PlayerMove on the same object"));
}

mr::VirtualCamera* Player::MainCamera() const {
    return _mainVirtualCamera.Get();
}

void Player::StartMove() {
    // Goes through Invoke with no delay, under the name that Operations registers.
    Invoke("ApplyStartLevel", 0.0f);
}

void Player::ApplyStartLevel() {
    RequiredPlayerMove().StartLevel();
    RequiredCurrentMonster().RequiredAnimator().Run();
}

void Player::PrepareToFinish() {
    RequiredPlayerMove().StopMovement();
}

float Player::ChangeCameraOffset() const {
    const mr::Evolution& e = RequiredEvolution();
    // Offsets from 2 to 6 over a health band of 20 give 0.2 for each point of the band.
    return (e.MaxTrackedOffsetY() - e.MinTrackedOffsetY()) / static_cast<float>(e.HealthBand());
}

float Player::ChangeSizeOfCurrentMonster() const {
    const mr::Evolution& e = RequiredEvolution();
    // Scales from 1 to 1.5 over a health band of 10 give a step of 0.05.
    return (e.MaxScale() - e.MinScale()) / static_cast<float>(e.HealthBand());
}

void Player::TakeDamage(int damage) {
    // Zero or negative damage leaves health and size alone, but the evolution check below still
    // runs.
    if (damage >= 1) {
        if (Haptic* haptic = _haptic.Get()) {
            haptic->Play();
        }
        // Taken first, so that bad evolution data fails before anything has changed.
        const float step = ChangeSizeOfCurrentMonster();
        Health().Change(-damage);
        RequiredCurrentMonster().Decrease(step);
        ScaleChanged.Raise(-step);
    }
    CheckIsChangeEvolution();
}

void Player::ApplyHealth(int amount) {
    const float step = ChangeSizeOfCurrentMonster();
    Health().Change(amount);
    // In rage mode the body keeps its rage scale while the health still rises.
    if (!_isRange) {
        RequiredCurrentMonster().Increase(step);
        ScaleChanged.Raise(step);
    }
    CheckIsChangeEvolution();
}

void Player::CheckIsChangeEvolution() {
    const int health = Health().CurrentValue();
    const mr::Evolution& evolution = RequiredEvolution();
    Monster& monster = RequiredCurrentMonster();
    // Both thresholds are inclusive, and one call makes at most one swap, with the step back
    // tested first. A missing neighbour in the chain leaves the monster as it is.
    if (health <= evolution.CountHealthToBackEvolution() && monster.BackMonster() != nullptr) {
        SetNextEvolution(monster.BackMonster());
    } else if (health >= evolution.CountHealthToNextEvolution() &&
               monster.NextMonster() != nullptr) {
        SetNextEvolution(monster.NextMonster());
    }
    // Looked up again, because a swap above makes the local reference point to the former monster.
    RequiredCurrentMonster().SetCurrentScale();
}

void Player::SetNextEvolution(Monster* monster) {
    if (monster == nullptr || monster->BackMonster() == nullptr || _isRange || _isDie) {
        return;
    }
    Monster& current = RequiredCurrentMonster();
    // The new body takes over place and zone while the old one is still current, so the player
    // carries on from the same spot.
    monster->GetTransform().SetPosition(current.GetTransform().Position());
    monster->SetZoneMove(current.CurrentZoneMove());
    current.Die();
    _currentMonster = monster;
    // Listeners here already see the new current monster but still the old evolution;
    // EvolutionChanged follows once the evolution, camera and speed are set.
    Evolved.Raise(monster->GetTransform().LocalPosition());
    _currentEvolution = monster->EvolutionAsset();
    const mr::Evolution& evolution = RequiredEvolution();
    if (mr::VirtualCamera* camera = MainCamera()) {
        camera->SetFieldOfView(evolution.Fov());
    }
    RequiredPlayerMove().SetSpeed(evolution.MoveSpeed());
    EvolutionChanged.Raise(*_currentEvolution);
    monster->Active();
}

void Player::SetRageEvolution(const mr::Evolution& evolution) {
    // Set before the event, so an evolution check made by a listener cannot swap the body. The
    // current evolution stays untouched, so the health thresholds remain those of the normal one.
    _isRange = true;
    RageEvolutionSet.Raise(_rageHealthOffset);
    Monster& monster = RequiredCurrentMonster();
    // A body that has never grown or shrunk keeps its present size as the one to return to,
    // or it would stay at the rage scale once rage mode ends.
    monster.RememberPresentScale();
    monster.GetTransform().SetLocalScale(Vec3(evolution.MinScale()));
    RequiredPlayerMove().SetSpeed(evolution.MoveSpeed());
}

void Player::ResetRagerEvolution() {
    // Cleared first, since SetNextEvolution refuses while it is set. Health gained during rage can
    // now bring the swap that was held back.
    _isRange = false;
    CheckIsChangeEvolution();
}

void Player::Die() {
    Dead.Raise();
    _isDie = true;
    // Hidden before the start monster is shown: when both are the same object, the reverse order
    // would leave it inactive and the death animation unseen.
    RequiredCurrentMonster().GetObject().SetActive(false);
    if (Monster* start = _startMonster.Get()) {
        start->GetObject().SetActive(true);
        start->RequiredAnimator().Die();
    }
    RequiredPlayerMove().SetSpeed(0.0f);
    PrepareToFinish();
}

}  // namespace mr
