/*
 * Ties the `Damaged` event of the display found at creation to a clip, listening only between
 * enable and disable.
 */
#include "player/health/HealthDamageDisplay.h"

#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/health/HealthDisplay.h"

namespace mr {

MR_REGISTER_COMPONENT(HealthDamageDisplay);

void HealthDamageDisplay::Fields(FieldVisitor& v) {
    v("_animation", _animation);
}

void HealthDamageDisplay::Awake() {
    _healthDisplay = GetComponent<HealthDisplay>();
}

void HealthDamageDisplay::OnEnable() {
    // With no HealthDisplay on this object, nothing is connected and no error is raised.
    if (HealthDisplay* display = _healthDisplay.Get()) {
        _damagedSubscription = display->Damaged.Connect(this, &HealthDamageDisplay::OnDamaged);
    }
}

void HealthDamageDisplay::OnDisable() {
    // Drops shown while this is disabled play nothing; `OnEnable` connects afresh.
    _damagedSubscription.Reset();
}

void HealthDamageDisplay::OnDamaged() {
    if (AnimationPlayer* animation = _animation.Get()) {
        animation->Play();
    }
}

}  // namespace mr
