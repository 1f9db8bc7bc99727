/*
 * Manages one monster body: its links in the chain, its remembered size, the camera height that
 * goes with it, and its switching on and off. Awake caches the neighbouring components, while the
 * Required lookups search again when a cached reference is empty, so they also work on a body that
 * has not been awake yet. Growing and shrinking pass through the scale component, store the result
 * in _currentScale and then move the camera; SetCurrentScale later puts that stored size back on
 * the transform.
 */
#include "player/monsters/Monster.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "movement/input/PlayerMove.h"
#include "movement/input/ZoneMove.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"
#include "player/animation/AnimationHit.h"
#include "player/animation/MonsterAnimator.h"
#include "player/monsters/Evolution.h"
#include "player/monsters/MonsterScale.h"
#include "player/monsters/MonsterView.h"
#include "player/rage/Rage.h"

namespace mr {

void Monster::Fields(FieldVisitor& v) {
    v("_evolution", _evolution);
    v("_nextMonsters", _nextMonsters);
    v("_backMonster", _backMonster);
    v("_offsetY", _offsetY);
    v("_rage", _rage);
    v("View", View);
}

void Monster::Operations(OperationTable& table) {
    table.Add("Reset", [this] { Reset(); });
    table.Add("MoveOnGround", [this] { MoveOnGround(); });
    // The wall contact code passes this same string to Invoke, so a rename here has to be made
    // there too.
    table.Add("RangeAttack", [this] { RangeAttack(); });
}

void Monster::Awake() {
    _monsterScale = GetComponent<mr::MonsterScale>();
    _monsterAnimator = GetComponent<mr::MonsterAnimator>();
    _sphereCollider = GetComponent<mr::SphereCollider>();
    _capsuleCollider = GetComponent<mr::CapsuleCollider>();
    _animationHit = GetComponent<mr::AnimationHit>();
    _player = GetComponentInParent<mr::Player>();
    _playerMove = GetComponentInParent<mr::PlayerMove>();
    // A missing player is tolerated at this point; SetTransposerOffset looks for the camera again
    // if none was cached.
    if (mr::Player* player = _player.Get()) {
        _followOffsetCamera = player->MainCamera();
    }
}

void Monster::Start() {
    if (mr::SphereCollider* sphere = _sphereCollider.Get()) {
        sphere->SetEnabled(false);
    }
    if (!_rage) {
        _rage = GetWorld().FindFirstActive<mr::Rage>();
    }
    SetCurrentScale();
}

const mr::Evolution& Monster::RequiredEvolution() const {
    if (!_evolution) {
        throw std::logic_error("Monster on \"" + GetObject().Path() + "\" has no _evolution");
    }
    return *_evolution;
}

Monster* Monster::NextMonster() const {
    return _nextMonsters.Get();
}

Monster* Monster::BackMonster() const {
    return _backMonster.Get();
}

void Monster::SetNextMonster(Monster* monster) {
    _nextMonsters = monster;
}

void Monster::SetBackMonster(Monster* monster) {
    _backMonster = monster;
}

mr::Rage* Monster::Rage() const {
    return _rage.Get();
}

void Monster::SetRage(mr::Rage* rage) {
    _rage = rage;
}

mr::ZoneMove* Monster::CurrentZoneMove() const {
    return _currentZoneMove.Get();
}

mr::MonsterAnimator* Monster::MonsterAnimator() const {
    return _monsterAnimator.Get();
}

mr::MonsterAnimator& Monster::RequiredAnimator() const {
    // A body that has not been created yet has looked nothing up: look now.
    mr::MonsterAnimator* animator =
        _monsterAnimator ? _monsterAnimator.Get() : GetComponent<mr::MonsterAnimator>();
    if (animator == nullptr) {
        throw std::logic_error("Monster on \"" + GetObject().Path() +
                               "\" needs a MonsterAnimator on the same object");
    }
    return *animator;
}

mr::AnimationHit* Monster::AnimationHit() const {
    return _animationHit.Get();
}

mr::Player* Monster::Player() const {
    return _player.Get();
}

mr::PlayerMove* Monster::PlayerMove() const {
    return _playerMove.Get();
}

// Falls back to a search up the parents when nothing is cached, without storing what it finds, so
// the method can stay const.
mr::Player& Monster::RequiredPlayer() const {
    if (mr::Player* player = _player ? _player.Get() : GetComponentInParent<mr::Player>()) {
        return *player;
    }
    throw std::logic_error("Monster on \"" + GetObject().Path() + "\" is not below a Player");
}

mr::PlayerMove& Monster::RequiredPlayerMove() const {
    if (mr::PlayerMove* move =
            _playerMove ? _playerMove.Get() : GetComponentInParent<mr::PlayerMove>()) {
        return *move;
    }
    throw std::logic_error("Monster on \"" + GetObject().Path() + "\" is not below a PlayerMove");
}

mr::MonsterScale& Monster::RequiredScale() const {
    if (mr::MonsterScale* scale =
            _monsterScale ? _monsterScale.Get() : GetComponent<mr::MonsterScale>()) {
        return *scale;
    }
    throw std::logic_error("Monster on \"" + GetObject().Path() +
                           "\" needs a MonsterScale on the same object");
}

std::string Monster::DisplayName() const {
    // A view with an empty name counts as no view, so the result falls back to the kind's name.
    return View != nullptr && !View->Name.empty() ? View->Name : std::string(TypeName());
}

void Monster::ApplyMonsterFromGate(const Monster& monster) {
    mr::Player& player = RequiredPlayer();
    // On a reference to a polymorphic class typeid gives the dynamic type, so a HollowMonkSmall
    // template matches a HollowMonkSmall body but not a HollowMonkMidle one.
    const std::type_info& kind = typeid(monster);
    for (const ObjectRef<Monster>& candidate : player.MonstersFirstEvolution()) {
        // The null test must come first, because typeid on a dereferenced null pointer throws
        // std::bad_typeid. The first match wins, so list order decides between two bodies of one
        // kind.
        if (Monster* body = candidate.Get(); body != nullptr && typeid(*body) == kind) {
            player.SetNextEvolution(body);
            return;
        }
    }
    throw std::invalid_argument("ApplyMonsterFromGate: the player \"" + player.GetObject().Path() +
                                "\" has no first-evolution body of kind " +
                                std::string(monster.TypeName()));
}

void Monster::OnZoneMoveEnter(mr::ZoneMove& zone) {
    if (mr::ZoneMove* previous = _currentZoneMove.Get()) {
        previous->Reset();
    }
    _currentZoneMove = &zone;
}

void Monster::SetZoneMove(mr::ZoneMove* zone) {
    _currentZoneMove = zone;
}

void Monster::Increase(float step) {
    // Both lookups finish before the scale call, so a body lacking its scale component or
    // evolution throws with its size unchanged.
    _currentScale = RequiredScale().Increase(step, RequiredEvolution());
    SetTransposerOffset(1.0f);
}

void Monster::Decrease(float step) {
    // In rage the body is drawn at the rage size: a hit shrinks the size it returns to, or the
    // body would keep nearly the rage size once rage ends.
    if (const mr::Player* player = _player.Get(); player != nullptr && player->IsRange()) {
        // Take a remembered size of 1.5, a rage size of 3 and a step of 0.1: going back to 1.5
        // first makes 1.4 the new remembered size, where shrinking the drawn body would store 2.9.
        SetCurrentScale();
    }
    _currentScale = RequiredScale().Decrease(step, RequiredEvolution());
    // The camera goes down one step even if the body was already at its smallest; the height has
    // its own limits.
    SetTransposerOffset(-1.0f);
}

void Monster::SetCurrentScale() {
    // Zero is the starting value and means that no size is remembered, so the transform keeps the
    // scale it has.
    if (_currentScale > 0.0f) {
        GetTransform().SetLocalScale(Vec3(_currentScale));
    }
}

void Monster::RememberPresentScale() {
    // A size already stored is left alone, so calling this again while the body is drawn larger
    // cannot overwrite it. Keeping x alone is enough because SetCurrentScale writes the one number
    // to all three axes.
    if (_currentScale <= 0.0f) {
        _currentScale = GetTransform().LocalScale().x;
    }
}

void Monster::SetTransposerOffset(float sign) {
    mr::VirtualCamera* camera = _followOffsetCamera.Get();
    // Covers a body that has not been awake yet, and one whose player had no camera at that time.
    if (camera == nullptr) {
        camera = RequiredPlayer().MainCamera();
    }
    if (camera == nullptr) {
        // A player without a main camera has no follow height to move.
        return;
    }
    const mr::Evolution& evolution = RequiredEvolution();
    Vec3 offset = camera->FollowOffset();
    // max(min(...)) rather than std::clamp: a range written upside down in the data must not
    // be undefined behaviour; it pins the height to the minimum.
    float height = offset.y + RequiredPlayer().ChangeCameraOffset() * sign;
    // With a range of 4 to 6, a height of 5.8 and a camera step of 0.5, growing gives 6.3, which
    // is cut to 6. With the range reversed to 6 and 4, min gives at most 4 and max then returns 6.
    offset.y =
        std::max(evolution.MinTrackedOffsetY(), std::min(height, evolution.MaxTrackedOffsetY()));
    camera->SetFollowOffset(offset);
}

void Monster::SetCameraOffset(float offset) {
    // Asks the player for the camera instead of using the cached one. Without a camera nothing
    // happens, but a body that is not below a player throws.
    if (mr::VirtualCamera* camera = RequiredPlayer().MainCamera()) {
        Vec3 follow = camera->FollowOffset();
        follow.y = offset;
        camera->SetFollowOffset(follow);
    }
}

void Monster::Die() {
    // Idle comes first, while the body still gets frames. A missing animator throws here, which
    // leaves the object active.
    RequiredAnimator().Idle();
    GetObject().SetActive(false);
}

void Monster::Active() {
    GetObject().SetActive(true);
    // By now the object is active, so a missing animator throws with the body already switched on.
    RequiredAnimator().Run();
}

void Monster::Reset() {
    _currentWall = nullptr;
    _currentZoneMove = nullptr;
    // From here on Update no longer restores the run speed after a wall is gone, and leaving a
    // trigger restores it only for a wall touched outside rage. No method of this class clears the
    // flag again.
    _isHitBoss = true;
}

void Monster::MoveOnGround() {
    // Sets the evolution's speed without looking at _isHitBoss, so it gets the body running even
    // after Reset has ended the automatic restore.
    RequiredPlayerMove().SetSpeed(RequiredEvolution().MoveSpeed());
}

}  // namespace mr
