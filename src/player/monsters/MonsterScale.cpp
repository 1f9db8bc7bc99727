/*
 * Steps the transform's scale up or down and returns the size actually reached, so the caller can
 * remember it.
 */
#include "player/monsters/MonsterScale.h"

#include "platform/core/Transform.h"
#include "platform/scene/TypeRegistry.h"
#include "player/monsters/Evolution.h"

namespace mr {

MR_REGISTER_COMPONENT(MonsterScale);

float MonsterScale::Increase(float step, const Evolution& evolution) {
    Transform& transform = GetTransform();
    Vec3 scale = transform.LocalScale() + Vec3(step);
    // From 1.95 with a step of 0.1 and a maximum of 2, 2.05 is cut to 2.
    if (scale.x >= evolution.MaxScale()) {
        scale = Vec3(evolution.MaxScale());
    }
    transform.SetLocalScale(scale);
    return scale.x;
}

float MonsterScale::Decrease(float step, const Evolution& evolution) {
    Transform& transform = GetTransform();
    Vec3 scale = transform.LocalScale() - Vec3(step);
    // A body already below the minimum is raised to it.
    if (scale.x <= evolution.MinScale()) {
        scale = Vec3(evolution.MinScale());
    }
    transform.SetLocalScale(scale);
    return scale.x;
}

}  // namespace mr
