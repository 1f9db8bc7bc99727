/*
 * Breaks a wall when a boss part enters it: the intact wall's renderer is switched off and the
 * fragments are thrown outwards. OnTriggerEnter filters the colliders and passes on the part's
 * velocity, and Break does its work once.
 */
#include "finisher/FinisherWall.h"

#include "finisher/BossPart.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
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
    v("_scatterSpeed", _scatterSpeed);
}

void FinisherWall::OnTriggerEnter(Collider& other) {
    if (other.GetObject().GetComponent<BossPart>() == nullptr) {
        return;
    }
    const Rigidbody* part = other.AttachedBody();
    Break(part != nullptr ? part->Velocity() : Vec3(0.0f));
}

void FinisherWall::Break(const Vec3& hitVelocity) {
    if (_broken) {
        return;
    }
    // Set before the drawn check, so the wall counts as broken in an undrawn world too.
    _broken = true;
    if (Renderer* wall = _wall.Get()) {
        wall->SetEnabled(false);
    }
    // The pieces are only seen: their layer never touches the boss and nothing reads where
    // they land, so a world nobody draws leaves them asleep rather than tumbling them.
    if (!GetWorld().Drawn()) {
        return;
    }
    const Vec3 centre = GetTransform().Position() + GetTransform().Up() * 1.5f;
    for (const ObjectRef<Rigidbody>& fragment : _wallFragments) {
        Rigidbody* body = fragment.Get();
        if (body == nullptr) {
            continue;
        }
        body->GetObject().SetActive(true);
        Vec3 out = body->GetTransform().Position() - centre;
        // A fragment at the centre has no direction to normalise, so it goes up instead.
        out = glm::length(out) > 1e-4f ? glm::normalize(out) : GetTransform().Up();
        // A hit velocity of (0, 0, 10), a fragment lying along +x and a scatter speed of 4 give
        // (4, 0, 5).
        body->SetVelocity(hitVelocity * 0.5f + out * _scatterSpeed);
    }
}

}  // namespace mr
