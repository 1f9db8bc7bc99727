#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"
#include "platform/math/MathTypes.h"

namespace mr {

class ParticleEffect;
class Player;

// Plays the evolution effect where the new monster stands whenever the player changes monster.
// Sits on the player's object; the effect is a child of it, so it plays in the player's space,
// at a fixed height.
class PlayerFX : public Component {
    MR_COMPONENT(PlayerFX)

public:
    void Fields(FieldVisitor& v) override;

    // `position`: the new monster's local position.
    void OnEvolved(const Vec3& position);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ObjectRef<ParticleEffect> _evolutionEffect;
    ObjectRef<Player> _player;
    float _evolutionFXPositionY = 1.0f;
    Subscription _evolved;
};

}  // namespace mr
