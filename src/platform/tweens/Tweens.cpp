/*
 * Starts tweens for transform properties and colours. A tween function passes on a lambda that
 * runs when the tween begins, reads the start value and returns a second lambda, which writes the
 * blend for each progress value. StartOn sends transform tweens to the TweenSystem of the owner's
 * world; colour tweens go there directly because they also name a component to watch. The lambdas
 * hold plain pointers, which relies on the system checking the entry's weak references before it
 * runs them.
 */
#include "platform/tweens/Tweens.h"

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/tweens/IColorTarget.h"
#include "platform/tweens/TweenSystem.h"

namespace mr::Tweens {
namespace {

using Applier = detail::TweenEntry::Applier;

// Exact at both ends: a at 0 and b at 1 (a + (b - a) * k can miss b by a rounding step).
template <class T>
T Mix(const T& a, const T& b, float k) {
    // Works for k outside 0 to 1 as well, which the Back eases produce: from 10 to 20 with k = 1.1
    // gives 10 * -0.1 + 20 * 1.1 = 21.
    return a * (1.0f - k) + b * k;
}

// Alpha is blended like the other channels and nothing is clamped, so with a Back ease the setter
// can receive values beyond either colour.
mr::Color MixColor(const mr::Color& a, const mr::Color& b, float k) {
    return {Mix(a.R, b.R, k), Mix(a.G, b.G, k), Mix(a.B, b.B, k), Mix(a.A, b.A, k)};
}

// Transforms live exactly as long as their objects, which the tween's target handle guards.
Tween StartOn(Component& owner, Transform& target, float duration, std::function<Applier()> begin) {
    return owner.GetWorld().Require<TweenSystem>().Start(owner, target.GetObject(), nullptr,
                                                         duration, std::move(begin));
}

}  // namespace

Tween Move(Component& owner, Transform& target, const Vec3& to, float duration) {
    Transform* t = &target;
    return StartOn(owner, target, duration, [t, to]() -> Applier {
        Vec3 from = t->Position();
        return [t, from, to](float k) { t->SetPosition(Mix(from, to, k)); };
    });
}

Tween MoveLocal(Component& owner, Transform& target, const Vec3& to, float duration) {
    Transform* t = &target;
    return StartOn(owner, target, duration, [t, to]() -> Applier {
        Vec3 from = t->LocalPosition();
        return [t, from, to](float k) { t->SetLocalPosition(Mix(from, to, k)); };
    });
}

Tween MoveLocalAxis(Component& owner, Transform& target, LocalAxis axis, float to, float duration) {
    Transform* t = &target;
    const int index = static_cast<int>(axis);
    return StartOn(owner, target, duration, [t, index, to]() -> Applier {
        float from = t->LocalPosition()[index];
        return [t, index, from, to](float k) {
            // The position is read afresh for each write so that just one axis changes. Reusing
            // one captured at the start would undo what other code, or a tween on another axis,
            // did to the other two.
            Vec3 p = t->LocalPosition();
            p[index] = Mix(from, to, k);
            t->SetLocalPosition(p);
        };
    });
}

Tween Scale(Component& owner, Transform& target, const Vec3& to, float duration) {
    Transform* t = &target;
    return StartOn(owner, target, duration, [t, to]() -> Applier {
        Vec3 from = t->LocalScale();
        return [t, from, to](float k) { t->SetLocalScale(Mix(from, to, k)); };
    });
}

Tween Scale(Component& owner, Transform& target, float to, float duration) {
    // One number fills all three axes, so a target with an uneven scale ends up uniform.
    return Scale(owner, target, Vec3(to), duration);
}

Tween LookAt(Component& owner, Transform& target, const Vec3& worldPoint, float duration) {
    Transform* t = &target;
    return StartOn(owner, target, duration, [t, worldPoint]() -> Applier {
        Quat from = t->Rotation();
        // Both the direction and the goal rotation are fixed when the tween begins; a target that
        // moves during the turn is not aimed again. The squared length is compared with 1e-12, a
        // distance of 1e-6, because a near-zero vector gives no usable direction.
        Vec3 direction = worldPoint - t->Position();
        // Looking at its own position leaves the rotation as it is.
        Quat to =
            glm::dot(direction, direction) > 1e-12f ? Rotation::LookRotation(direction) : from;
        // slerp follows the shorter arc at an even rate, so the ease alone shapes the speed of the
        // turn.
        return [t, from, to](float k) { t->SetRotation(glm::slerp(from, to, k)); };
    });
}

Tween Color(Component& owner, Component& target, std::function<mr::Color()> get,
            std::function<void(const mr::Color&)> set, const mr::Color& to, float duration) {
    return owner.GetWorld().Require<TweenSystem>().Start(
        owner, target.GetObject(), &target, duration,
        [get = std::move(get), set = std::move(set), to]() -> Applier {
            mr::Color from = get();
            // The setter is copied into the writer, since the captures of this lambda are const
            // and cannot be moved out.
            return [set, from, to](float k) { set(MixColor(from, to, k)); };
        });
}

Tween Color(Component& owner, IColorTarget& target, const mr::Color& to, float duration) {
    // The interface does not derive from Component, so the cast has to look at the real object at
    // run time and gives null if that is no component. The component supplies both the scene
    // object and the lifetime to watch.
    auto* component = dynamic_cast<Component*>(&target);
    if (component == nullptr) {
        throw std::invalid_argument("a colour tween's target must be a component");
    }
    IColorTarget* c = &target;  // lives as long as `component`, which the tween guards
    return Color(
        owner, *component, [c] { return c->GetColor(); },
        [c](const mr::Color& color) { c->SetColor(color); }, to, duration);
}

void Kill(Transform& target, bool complete) {
    // In a world without a TweenSystem there is nothing to kill, so the call does nothing and
    // creates no system.
    if (auto* system = target.GetObject().GetWorld().Find<TweenSystem>()) {
        system->KillTweensOf(target.GetObject(), complete);
    }
}

}  // namespace mr::Tweens
