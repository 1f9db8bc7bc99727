#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class ParticleEffect;

// A burst of particles at a hit monster or boss: the particle effect on the same object,
// played on every landed punch.
class HitEffect : public Component {
    MR_COMPONENT(HitEffect)

public:
    // Restarts the burst; nothing once the particle effect is gone.
    void Play();
    ParticleEffect* ParticleSystem() const;

protected:
    // Takes the particle effect; throws std::logic_error naming the object without one.
    void Awake() override;

private:
    ObjectRef<ParticleEffect> _particleSystem;
};

}  // namespace mr
