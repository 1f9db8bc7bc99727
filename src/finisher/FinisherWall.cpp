#include "finisher/FinisherWall.h"

#include "finisher/BossPart.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Renderer.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(FinisherWall);

void FinisherWall::Fields(FieldVisitor& v) {
    v("_wall", _wall);
    v("_wallFragments", _wallFragments);
}

void FinisherWall::OnTriggerEnter(Collider& other) {
    if (other.GetObject().GetComponent<BossPart>() == nullptr) {
        return;
    }
    Break();
}

void FinisherWall::Break() {
    if (Renderer* wall = _wall.Get()) {
        wall->SetEnabled(false);
    }
    for (const ObjectRef<Rigidbody>& fragment : _wallFragments) {
        if (Rigidbody* body = fragment.Get()) {
            body->GetObject().SetActive(true);
        }
    }
    _broken = true;
}

}  // namespace mr
