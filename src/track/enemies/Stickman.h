#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"

namespace mr {

class Haptic;
class ParticleEffect;

// A small figure the monster tramples. The first monster body to enter its trigger volume
// heals the player by `_health`, ticks the haptic and raises `Dead`; the blood mark and the
// death effect are left where it stood and the figure is hidden. Later contacts do nothing.
class Stickman : public Component {
    MR_COMPONENT(Stickman)

public:
    bool IsDead() const { return _isDead; }
    int HealthGiven() const { return _health; }

    Event<Stickman&> Dead;

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    ObjectRef<SceneObject> _blood;
    ObjectRef<ParticleEffect> _deadEffect;
    ObjectRef<Haptic> _haptic;
    int _health = 1;
    bool _isDead = false;
};

}  // namespace mr
