#pragma once

#include <vector>

#include "platform/math/MathTypes.h"

namespace mr {

class Collider;
class Rigidbody;

// One point where two solid volumes touch.
struct ContactPoint {
    Vec3 Point{0.0f};
    // Unit normal pointing from the other volume towards the receiving one (a body resting on
    // the ground sees (0, 1, 0)).
    Vec3 Normal{0.0f};
    // Signed distance of the surfaces; negative while they interpenetrate.
    float Separation = 0.0f;
};

// What a collision notice tells its receiver. It lives only for the duration of the notice:
// keep an ObjectRef to the collider, never the pointers.
struct Collision {
    Collider* Other = nullptr;
    // The other collider's body, or null for a static volume.
    Rigidbody* OtherBody = nullptr;
    // The other side's velocity minus the receiver's, as they met (enter) or parted (exit).
    Vec3 RelativeVelocity{0.0f};
    // The touching points at the step of the notice; empty on exit.
    std::vector<ContactPoint> Contacts;
};

}  // namespace mr
