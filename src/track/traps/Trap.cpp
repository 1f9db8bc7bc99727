/*
 * Runs a breakable obstacle in two phases: a monster's contact pays rage and starts a countdown,
 * then the burst hurts the player, plays the effect and throws the pieces. `_isDestroy` links the
 * phases: contact sets it, Update counts while it is set, and Burst clears it. After that a
 * routine looks at the thrown pieces once a frame until none is left to remove.
 */
#include "track/traps/Trap.h"

#include <utility>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"
#include "player/monsters/Monster.h"
#include "track/thrown/FallenBodies.h"
#include "track/traps/Ellement.h"

namespace mr {

MR_REGISTER_COMPONENT(Trap);

void Trap::Fields(FieldVisitor& v) {
    v("_damage", _damage);
    v("_destroyEffect", _destroyEffect);
    v("_reward", _reward);
    v("_timeToDestroy", _timeToDestroy);
}

void Trap::Awake() {
    for (Ellement* piece : GetObject().GetComponentsInChildren<Ellement>(true)) {
        _ellements.emplace_back(piece);
    }
}

void Trap::Start() {
    _boxCollider = GetComponent<BoxCollider>();
    _player = GetWorld().FindFirstActive<Player>();
}

void Trap::OnTriggerEnter(Collider& other) {
    Monster* monster = other.GetObject().GetComponent<Monster>();
    // The flag turns away contacts that still arrive during the countdown, even when there is no
    // BoxCollider to switch off.
    if (monster == nullptr || _isDestroy) {
        return;
    }
    monster->OnTrap(_reward);
    _isDestroy = true;
    if (BoxCollider* volume = _boxCollider.Get()) {
        volume->SetEnabled(false);
    }
}

void Trap::Update() {
    if (!_isDestroy) {
        return;
    }
    _currentTime += GetWorld().GetTime().DeltaTime();
    // With the default 0.4 s and frames of 0.15 s, the burst comes on the third counted update, at
    // 0.45 s.
    if (_currentTime >= _timeToDestroy) {
        Burst();
    }
}

void Trap::Burst() {
    // A player who died meanwhile is not hurt again: the hit would kill it anew.
    if (Player* player = _player.Get(); player != nullptr && !player->IsDie()) {
        player->TakeDamage(_damage);
    }
    if (ParticleEffect* effect = _destroyEffect.Get()) {
        SceneObject* copy = GetWorld().Instantiate(effect->GetObject());
        copy->GetTransform().SetPosition(GetTransform().Position() +
                                         Vec3(0.0f, EffectHeight, 0.0f));
        // The copy stands upright however the trap itself is turned.
        copy->GetTransform().SetRotation(QuatIdentity);
        if (!effect->Loop()) {
            // The copy has no other use once it has played.
            GetWorld().Destroy(copy, effect->Duration());
        }
        effect->Play();
    }
    Random& random = GetWorld().GetRandom();
    std::vector<ObjectRef<Ellement>> thrown;
    for (const ObjectRef<Ellement>& entry : _ellements) {
        Ellement* piece = entry.Get();
        Rigidbody* body = piece ? piece->GetComponent<Rigidbody>() : nullptr;
        // A piece without a Rigidbody cannot be thrown, so it stays where it is and is not tracked
        // for removal.
        if (body == nullptr) {
            continue;
        }
        // Must come before AddForce, because a kinematic body does not respond to forces.
        body->SetIsKinematic(false);
        // The integer Range leaves out its upper bound: x is -2 to 1 and y is 5 to 9, so each
        // piece flies up and forward with a small sideways spread.
        const int x = random.Range(-2, 2);
        const int y = random.Range(5, 10);
        body->AddForce(Vec3(static_cast<float>(x), static_cast<float>(y), PieceForwardImpulse),
                       ForceMode::Impulse);
        thrown.push_back(entry);
    }
    _isDestroy = false;
    // The routine outlives this call, so it owns its list and the starting height by value;
    // references to locals would dangle after the first wait.
    StartRoutine(DestroyFallenPieces(std::move(thrown), GetTransform().Position().y));
}

Routine Trap::DestroyFallenPieces(std::vector<ObjectRef<Ellement>> pieces, float thrownFromHeight) {
    bool anyLeft = true;
    while (anyLeft) {
        anyLeft = false;
        for (const ObjectRef<Ellement>& entry : pieces) {
            Ellement* piece = entry.Get();
            // Pieces already gone or about to go are skipped and do not keep the loop running.
            if (piece == nullptr || piece->GetObject().IsDestroyRequested()) {
                continue;
            }
            if (HasFallen(piece->GetTransform(), thrownFromHeight)) {
                GetWorld().Destroy(&piece->GetObject());
            } else {
                anyLeft = true;
            }
        }
        co_await NextFrame();
    }
}

}  // namespace mr
