/*
 * Handles a figure's single death on contact with a monster. The order is fixed: mark dead,
 * haptic, `Dead`, healing, detached effects, then hiding. Haptic, player, blood and effect are
 * each optional, and a missing one skips just its own step.
 */
#include "track/enemies/Stickman.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"
#include "player/monsters/Monster.h"
#include "services/haptics/Haptic.h"

namespace mr {

MR_REGISTER_COMPONENT(Stickman);

void Stickman::Fields(FieldVisitor& v) {
    v("_blood", _blood);
    v("_deadEffect", _deadEffect);
    v("_health", _health);
}

void Stickman::Awake() {
    _haptic = GetComponent<Haptic>();
}

void Stickman::OnTriggerEnter(Collider& other) {
    Monster* monster = other.GetObject().GetComponent<Monster>();
    if (monster == nullptr || _isDead) {
        return;
    }
    // Set before anything is called, so another contact arriving during the steps below, for
    // instance from a `Dead` listener, cannot heal or raise the event twice.
    _isDead = true;
    if (Haptic* haptic = _haptic.Get()) {
        haptic->Play();
    }
    Dead.Raise(*this);
    if (mr::Player* player = monster->Player()) {
        player->ApplyHealth(_health);
    }
    // Detached first, so hiding the figure leaves them where it died.
    if (SceneObject* blood = _blood.Get()) {
        blood->SetParent(nullptr);
        blood->SetActive(true);
    }
    if (ParticleEffect* effect = _deadEffect.Get()) {
        effect->GetObject().SetParent(nullptr);
        effect->GetObject().SetActive(true);
        effect->Play();
    }
    GetObject().SetActive(false);
}

}  // namespace mr
