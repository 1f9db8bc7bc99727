#pragma once

#include <functional>

#include "platform/math/MathTypes.h"
#include "platform/tweens/Tween.h"

namespace mr {

class Component;
class IColorTarget;
class Transform;

enum class LocalAxis { X, Y, Z };

// Starting tweens. `owner` is the component that starts one: the tween ends with it (and
// with its target), so callbacks may use the owner freely. Start values are read when a
// tween starts (after its delay); each tween runs in the owner's world's TweenSystem.
// Durations are seconds; a negative one throws std::invalid_argument.
namespace Tweens {

// World position.
Tween Move(Component& owner, Transform& target, const Vec3& to, float duration);
Tween MoveLocal(Component& owner, Transform& target, const Vec3& to, float duration);
// One axis of the local position; the other two are left to whatever else moves them.
Tween MoveLocalAxis(Component& owner, Transform& target, LocalAxis axis, float to, float duration);
Tween Scale(Component& owner, Transform& target, const Vec3& to, float duration);
Tween Scale(Component& owner, Transform& target, float to, float duration);
// Turns the target until its forward points at `worldPoint` (as seen from where it stands
// when the tween starts), up kept toward world up.
Tween LookAt(Component& owner, Transform& target, const Vec3& worldPoint, float duration);
// The colour of a component that implements IColorTarget (throws std::invalid_argument for
// one that is not a component).
Tween Color(Component& owner, IColorTarget& target, const mr::Color& to, float duration);
// Any colour by a getter and setter; `target` is the component whose colour it is, so the
// tween ends with it.
Tween Color(Component& owner, Component& target, std::function<mr::Color()> get,
            std::function<void(const mr::Color&)> set, const mr::Color& to, float duration);

// Kills every tween of this object's transform (and of its components' colours).
void Kill(Transform& target, bool complete = false);

}  // namespace Tweens
}  // namespace mr
