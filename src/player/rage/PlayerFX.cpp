/*
 * Connects OnEvolved to the player's Evolved event while the component is enabled, and moves a
 * single effect object to each reported position before playing it.
 */
#include "player/rage/PlayerFX.h"

#include "platform/core/SceneObject.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"

namespace mr {

MR_REGISTER_COMPONENT(PlayerFX);

void PlayerFX::Fields(FieldVisitor& v) {
    v("_evolutionEffect", _evolutionEffect);
    v("_evolutionFXPositionY", _evolutionFXPositionY);
}

void PlayerFX::Awake() {
    _player = &RequireComponent<Player>();
    if (ParticleEffect* effect = _evolutionEffect.Get()) {
        // Set in Awake so that the effect waits for OnEvolved to call Play.
        effect->SetPlayOnCreation(false);
    }
}

void PlayerFX::OnEnable() {
    if (Player* player = _player.Get()) {
        _evolved = player->Evolved.Connect(this, [this](Vec3 position) { OnEvolved(position); });
    }
}

void PlayerFX::OnDisable() {
    _evolved.Reset();
}

void PlayerFX::OnEvolved(const Vec3& position) {
    if (ParticleEffect* effect = _evolutionEffect.Get()) {
        // Only x and z follow the event: (2, 5, 3) with the default height of 1 becomes (2, 1, 3).
        effect->GetTransform().SetLocalPosition(
            Vec3(position.x, _evolutionFXPositionY, position.z));
        effect->Play();
    }
}

}  // namespace mr
