#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/MathTypes.h"
#include "platform/routines/Routine.h"

namespace mr {

class BoxCollider;
class Ellement;
class ParticleEffect;
class Player;

// A breakable obstacle (barrel, cart, door, fence). The monster touching it gets `_reward`
// rage at once and the trap's volume goes off, so it reacts only once; `_timeToDestroy`
// seconds later it bursts whatever happened meanwhile: the player loses `_damage` health,
// the burst effect plays (a copy of it above the trap too) and the pieces fly off; a piece
// that has fallen out of sight below the track is destroyed.
class Trap : public Component {
    MR_COMPONENT(Trap)

public:
    // Height above the trap's origin of the copied burst effect.
    static constexpr float EffectHeight = 0.5f;
    // The forward push every piece gets at the burst.
    static constexpr float PieceForwardImpulse = 9.0f;

    float Reward() const { return _reward; }
    bool IsDestroyPending() const { return _isDestroy; }
    size_t PieceCount() const { return _ellements.size(); }

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Burst();
    Routine DestroyFallenPieces(std::vector<ObjectRef<Ellement>> pieces, float thrownFromHeight);

    int _damage = 1;
    ObjectRef<ParticleEffect> _destroyEffect;
    float _reward = 0.1f;
    float _timeToDestroy = 0.4f;
    ObjectRef<BoxCollider> _boxCollider;
    std::vector<ObjectRef<Ellement>> _ellements;
    ObjectRef<Player> _player;
    bool _isDestroy = false;
    float _currentTime = 0.0f;
};

}  // namespace mr
