/*
 * Answers a wall's Activated event by hiding one object and starting a particle effect. The
 * subscription lasts from OnEnable to OnDisable, on the multiplier that Awake found on the same
 * object. Each activation with a template set makes a new copy of it, and this component keeps no
 * reference to that copy.
 */
#include "finisher/FinisherMultiplierParticles.h"

#include <stdexcept>

#include "finisher/FinisherMultiplier.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(FinisherMultiplierParticles);

void FinisherMultiplierParticles::Fields(FieldVisitor& v) {
    v("_particlesPrefab", _particlesPrefab);
    v("_disableOnActivation", _disableOnActivation);
    v("_particlesSpawnPosition", _particlesSpawnPosition);
}

void FinisherMultiplierParticles::Awake() {
    FinisherMultiplier* multiplier = GetComponent<FinisherMultiplier>();
    if (multiplier == nullptr) {
        throw std::logic_error(ErrorText(" has no FinisherMultiplier on its object"));
    }
    _finisherMultiplier = multiplier;
}

void FinisherMultiplierParticles::OnEnable() {
    if (FinisherMultiplier* multiplier = _finisherMultiplier.Get()) {
        _activated = multiplier->Activated.Connect(this, &FinisherMultiplierParticles::OnActivated);
    }
}

void FinisherMultiplierParticles::OnDisable() {
    _activated.Reset();
}

void FinisherMultiplierParticles::OnActivated(int, Rigidbody*) {
    // Done before the template check, so a wall without particles still hides its object.
    if (SceneObject* hidden = _disableOnActivation.Get()) {
        hidden->SetActive(false);
    }
    if (!_particlesPrefab) {
        return;
    }
    SceneObject* at = _particlesSpawnPosition.Get();
    const Vec3 position = (at != nullptr ? at->GetTransform() : GetTransform()).Position();
    // Made without a parent, so the burst does not hang under the wall; the position and rotation
    // set below replace the template's own.
    SceneObject* burst = GetWorld().Instantiate(*_particlesPrefab);
    burst->GetTransform().SetPosition(position);
    burst->GetTransform().SetRotation(QuatIdentity);
    if (ParticleEffect* particles = burst->GetComponentInChildren<ParticleEffect>()) {
        particles->Play();
    }
}

}  // namespace mr
