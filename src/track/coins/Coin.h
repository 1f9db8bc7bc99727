#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Haptic;
class ParticleEffect;
class Routine;

// A coin on the track. The player's own volume passing through its trigger volume pays
// `Reward` into the player's money once, ticks the coin's haptic, and pops the coin: its model
// grows, shrinks to nothing, and the coin's object is destroyed once the collect effect has
// played. Anything else entering (another object's volume, a monster body) pays nothing.
// Needs a Haptic on its object, a `_deathFX` and a `_dollar` model set in the scene.
class Coin : public Component {
    MR_COMPONENT(Coin)

public:
    int Reward() const { return _reward; }
    bool IsDead() const { return _isDead; }

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Pop();

    int _reward = 1;
    ObjectRef<ParticleEffect> _deathFX;
    ObjectRef<SceneObject> _dollar;
    float _maxScale = 1.5f;
    float _deathDuration = 0.4f;
    bool _isDead = false;
    ObjectRef<Haptic> _haptic;
};

}  // namespace mr
