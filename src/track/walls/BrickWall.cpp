#include "track/walls/BrickWall.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/monsters/Monster.h"

namespace mr {

MR_REGISTER_COMPONENT(BrickWall);

void BrickWall::Fields(FieldVisitor& v) {
    v("_reward", _reward);
    v("_damage", _damage);
}

void BrickWall::Start() {
    _boxCollider = GetComponent<BoxCollider>();
}

void BrickWall::OnTriggerEnter(Collider& other) {
    Monster* monster = other.GetObject().GetComponent<Monster>();
    if (monster == nullptr) {
        return;
    }
    // Another contact may already be queued in this very step: the volume being off only
    // stops the next steps.
    if (BoxCollider* box = _boxCollider.Get(); box != nullptr) {
        if (!box->Enabled()) {
            return;
        }
        box->SetEnabled(false);
    }
    monster->OnBrickWallEnter(*this);
}

}  // namespace mr
