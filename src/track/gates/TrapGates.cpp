/*
 * Resolves a locked barrier in one of two ways, with `_isActive` deciding between them. The button
 * clears it and raises `Deactivated` for the doors; a player arriving while it is still set clears
 * it and makes the parts fly apart.
 */
#include "track/gates/TrapGates.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/tweens/Tweens.h"
#include "player/Player.h"
#include "track/gates/GatePart.h"
#include "track/gates/TrapDisableButton.h"

namespace mr {

MR_REGISTER_COMPONENT(TrapGates);

void TrapGates::Fields(FieldVisitor& v) {
    v("_power", _power);
    v("_duration", _duration);
    v("_lockCanvas", _lockCanvas);
}

void TrapGates::Awake() {
    _button = GetComponentInChildren<TrapDisableButton>();
    for (GatePart* part : GetObject().GetComponentsInChildren<GatePart>()) {
        _parts.emplace_back(part);
    }
    _fx = GetComponentInChildren<ParticleEffect>();
}

void TrapGates::ListenToButton(SubscriptionSet& subscriptions) {
    if (TrapDisableButton* button = _button.Get()) {
        subscriptions += button->Pressed.Connect(this, &TrapGates::OnPressed);
    }
}

void TrapGates::OnPressed() {
    // Cleared before the event, so listeners already see the gate as inactive and the player can
    // walk through without a collapse.
    _isActive = false;
    HideLock();
    Deactivated.Raise();
}

void TrapGates::HideLock() {
    if (SceneObject* lock = _lockCanvas.Get()) {
        lock->SetActive(false);
    }
}

void TrapGates::OnTriggerEnter(Collider& other) {
    HideLock();
    if (other.GetObject().GetComponent<Player>() == nullptr || !_isActive) {
        return;
    }
    _isActive = false;
    Collapse(other.GetTransform().Position());
}

// `start` is the centre of the blast, here the position of the player's collider.
void TrapGates::Collapse(const Vec3& start) {
    if (ParticleEffect* fx = _fx.Get()) {
        fx->Play();
    }
    for (const ObjectRef<GatePart>& entry : _parts) {
        GatePart* part = entry.Get();
        if (part == nullptr) {
            continue;
        }
        Transform& piece = part->GetTransform();
        const Vec3 at = piece.Position();
        // The tween belongs to the part, so it ends with the part.
        Tweens::Move(*part, piece, at + _power * (at - start), _duration);
        // The delay equals the tween's length, so a part goes when its flight ends.
        GetWorld().Destroy(&part->GetObject(), _duration);
    }
    // Parts are given up at once, so PartCount reads 0 while they are still flying.
    _parts.clear();
}

}  // namespace mr
