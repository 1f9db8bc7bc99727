#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class BoxCollider;

// A light obstacle: the first monster body to touch it pays `Damage` of the player's health
// and gains `Reward` of rage (unless raging); its own volume then switches off, so it
// charges once.
class BrickWall : public Component {
    MR_COMPONENT(BrickWall)

public:
    float Reward() const { return _reward; }
    int Damage() const { return _damage; }

    void Fields(FieldVisitor& v) override;

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    float _reward = 0.0f;
    int _damage = 0;
    ObjectRef<BoxCollider> _boxCollider;
};

}  // namespace mr
