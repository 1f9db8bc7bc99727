#pragma once

// The physics-side records of volumes and bodies. Owned by the PhysicsWorld; a component
// points at its record while it takes part in physics and the world frees the record when the
// component leaves (disable or destroy), so neither outlives the other.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/MathTypes.h"

struct btDbvtNode;

namespace mr {

class Collider;
class Rigidbody;
class SceneObject;
struct BodyEntry;

struct ColliderEntry {
    Collider* Owner = nullptr;
    uint64_t Serial = 0;
    std::unique_ptr<btCollisionShape> Shape;
    Vec3 ShapeScale{1.0f};  // the world scale the shape was built for
    // World pose = the shape's pose. In the dynamics world when the volume is solid and not
    // part of a body; otherwise used only by the trigger queries.
    btCollisionObject Object;
    bool InDynamics = false;
    btDbvtNode* Leaf = nullptr;  // in the world's trigger-query tree
    bool Unplaced = false;       // waiting for its leaf (new volumes go into the tree together)
    size_t Index = 0;            // in the world's volume list
    BodyEntry* Body = nullptr;
    int ChildIndex = -1;         // in the body's compound shape, for solid parts
    btTransform RelativeToBody;  // the shape's pose in the body's frame
    // The object's world pose as last synced.
    Vec3 Position{0.0f};
    Quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    uint64_t MovedStep = 0;     // the step in which it was queued in the moved list
    bool OutsideWorld = false;  // held at the world's edge (see PoseInWorld)
};

struct BodyEntry {
    Rigidbody* Owner = nullptr;
    btCompoundShape Compound;
    btEmptyShape Empty;  // the shape of a body without solid volumes
    std::unique_ptr<btRigidBody> Body;
    std::vector<ColliderEntry*> Parts;    // solid volumes; Parts[i] is compound child i
    std::vector<ColliderEntry*> Members;  // every volume attached, solid or trigger
    bool InWorld = false;
    // The object's world pose as last synced or written back: a different pose means code
    // moved (teleported) the body.
    Vec3 Position{0.0f};
    Quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 PreStepVelocity{0.0f};
    bool OutsideWorld = false;  // held at the world's edge (see PoseInWorld)
    // The step whose write-back set the object's pose, when no body above it is written back
    // too: until that step's volumes are synced nothing else moves it, so its pose is the one
    // recorded above.
    uint64_t WrittenStep = 0;
    // Whether a body sits on an ancestor, as found at these hierarchy and entries versions.
    bool BodyAbove = false;
    uint64_t AboveHierarchy = 0;
    uint64_t AboveEntries = 0;
};

// The pose Bullet gets for a volume or body at `position` and `rotation`: inside the world's
// limits (platform/math/WorldLimits.h) with a usable rotation. A pose outside them (code moved
// the object to an absurd place, or to NaN) would corrupt Bullet's trees, so it is held at the
// world's edge and logged as an error once, until `outside` clears when the object is back.
btTransform PoseInWorld(const Vec3& position, const Quat& rotation, const SceneObject& object,
                        bool& outside);
// The same pose without the report.
btTransform ClampedPose(const Vec3& position, const Quat& rotation);

// Collision objects carry their kind in the user index and their record in the user pointer.
enum EntryKind : int { KindCollider = 1, KindBody = 2 };

}  // namespace mr
