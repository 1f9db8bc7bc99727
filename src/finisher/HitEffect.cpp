/*
 * Looks up the particle effect once at creation and keeps an object reference to it, so every play
 * first checks that the effect still exists.
 */
#include "finisher/HitEffect.h"

#include "platform/core/SceneObject.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(HitEffect);

void HitEffect::Awake() {
    _particleSystem = &RequireComponent<ParticleEffect>();
}

ParticleEffect* HitEffect::ParticleSystem() const {
    return _particleSystem.Get();
}

void HitEffect::Play() {
    if (ParticleEffect* particles = _particleSystem.Get()) {
        particles->Play();
    }
}

}  // namespace mr
