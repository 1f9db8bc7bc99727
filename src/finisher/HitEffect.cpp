#include "finisher/HitEffect.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(HitEffect);

void HitEffect::Awake() {
    _particleSystem = GetComponent<ParticleEffect>();
    if (!_particleSystem) {
        throw std::logic_error("HitEffect on \"" + GetObject().Path() +
                               "\" has no ParticleEffect on its object");
    }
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
