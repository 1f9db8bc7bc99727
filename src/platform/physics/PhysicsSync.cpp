// Poses between the scene and the simulation: objects moved by code go in before a step,
// dynamic bodies come out after it. Only objects whose transform changed are visited.
#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/math/WorldLimits.h"
#include "platform/physics/BalancedOrder.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/DiscreteWorld.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace mr {

using bullet::FromBt;
using bullet::ToBt;

namespace {

// Equal up to float noise: a pose read back through a parent's matrices differs in the last
// bits from the one written, and must not count as a move by code.
bool SamePose(const Vec3& p1, const Quat& r1, const Vec3& p2, const Quat& r2) {
    constexpr float PositionTolerance = 1e-5f;
    constexpr float RotationTolerance = 1e-7f;
    return glm::all(glm::lessThanEqual(glm::abs(p1 - p2), Vec3(PositionTolerance))) &&
           std::abs(glm::dot(r1, r2)) >= 1.0f - RotationTolerance;
}

}  // namespace

btTransform PoseInWorld(const Vec3& position, const Quat& rotation, const SceneObject& object,
                        bool& outside) {
    const bool usable = limits::InWorld(position) && std::isfinite(glm::dot(rotation, rotation));
    if (!usable && !outside) {
        Log::Error(
            "{}: moved out of the physics world to ({}, {}, {}); its physics is held at "
            "the world's edge (each coordinate within {})",
            object.Path(), position.x, position.y, position.z, limits::MaxCoordinate);
    }
    outside = !usable;
    return ClampedPose(position, rotation);
}

btTransform ClampedPose(const Vec3& position, const Quat& rotation) {
    return ToBt(limits::ClampToWorld(position), limits::UsableRotation(rotation));
}

void PhysicsWorld::SyncMovedObjects() {
    std::vector<Handle> changed = _world.GetTransformChanges().Take();
    ++_syncPass;
    for (Handle h : changed) {
        if (auto* object = static_cast<SceneObject*>(HandleTable::Resolve(h))) {
            SyncSubtree(*object);
        }
    }
}

bool PhysicsWorld::SyncSubtree(SceneObject& object) {
    const Handle handle = object.GetHandle();
    const uint32_t index = handle.Index;
    if (index >= _visited.size()) {
        _visited.resize(index + 1, 0);
        _marks.resize(index + 1);
    }
    const uint64_t hierarchy = _world.GetTransformChanges().HierarchyVersion();
    const SubtreeMark& mark = _marks[index];
    const bool known = mark.Generation == handle.Generation && mark.Hierarchy == hierarchy &&
                       mark.Entries == _entriesVersion;
    // A subtree walked in this pass already (a noted ancestor or an earlier noted object)
    // is skipped.
    if (_visited[index] == _syncPass) {
        return !known || mark.Holds;
    }
    _visited[index] = _syncPass;
    if (known && !mark.Holds) {
        return false;
    }
    // Colliders and bodies leave the simulation when their object goes inactive and come back
    // at their pose of that moment, so an inactive subtree has nothing to sync.
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    bool holds = false;
    if (ObjectSlot* slot = FindSlot(object)) {
        holds = slot->Body != nullptr || !slot->Colliders.empty();
        if (slot->Body != nullptr) {
            SyncBody(*slot->Body);
        }
        for (size_t i = 0; i < slot->Colliders.size(); ++i) {
            SyncCollider(*slot->Colliders[i]);
        }
    }
    for (Transform* child : object.GetTransform().Children()) {
        holds = SyncSubtree(child->GetObject()) || holds;
    }
    // Syncing adds and removes nothing, but read the versions again to be sure.
    _marks[index] = SubtreeMark{handle.Generation, _world.GetTransformChanges().HierarchyVersion(),
                                _entriesVersion, holds};
    return holds;
}

void PhysicsWorld::SyncCollider(ColliderEntry& e) {
    const Transform& t = e.Owner->GetTransform();
    const Vec3 scale = t.LossyScale();
    if (scale != e.ShapeScale) {
        e.Position = t.Position();
        e.Rotation = t.Rotation();
        RebuildShape(e);
    } else {
        const Vec3 position = t.Position();
        const Quat rotation = t.Rotation();
        if (position == e.Position && rotation == e.Rotation) {
            return;
        }
        e.Position = position;
        e.Rotation = rotation;
        PlaceCollider(e);
        if (e.InDynamics) {
            WakeTouching(e);
        }
        if (e.Body != nullptr && e.ChildIndex >= 0) {
            // A part moved relative to its body (code moved a child of the body's object).
            const Transform& bt = e.Body->Owner->GetTransform();
            const bool own = &bt == &t;  // on the body's own object: the same pose
            btTransform relative =
                ClampedPose(own ? position : bt.Position(), own ? rotation : bt.Rotation())
                    .inverse() *
                e.Object.getWorldTransform();
            const btTransform& old = e.RelativeToBody;
            if (!SamePose(FromBt(relative.getOrigin()), FromBt(relative.getRotation()),
                          FromBt(old.getOrigin()), FromBt(old.getRotation()))) {
                e.RelativeToBody = relative;
                e.Body->Compound.updateChildTransform(e.ChildIndex, relative, true);
            }
        }
    }
    if (e.MovedStep != _step) {
        e.MovedStep = _step;
        _moved.push_back(&e);
    }
}

void PhysicsWorld::PlaceCollider(ColliderEntry& e) {
    const Vec3 center = e.Position + e.Rotation * (e.Owner->LocalCenter() * e.ShapeScale);
    const btTransform pose = PoseInWorld(center, e.Rotation, e.Owner->GetObject(), e.OutsideWorld);
    const btVector3 travel = pose.getOrigin() - e.Object.getWorldTransform().getOrigin();
    e.Object.setWorldTransform(pose);
    if (e.Leaf == nullptr) {
        // New volumes get their leaves together, before the tree is next used.
        if (!e.Unplaced) {
            e.Unplaced = true;
            _unplaced.push_back(&e);
        }
    } else {
        btDbvtVolume volume = TightBox(e);
        // A moving volume's leaf is kept a little larger, and stretched ahead along its last
        // step's travel, so a steady mover needs a tree change only every few steps; queries
        // start from the volume's own box, and the exact test sorts out the few extra
        // candidates. A jump (code placing the volume far away) stretches nothing.
        constexpr float StepsAhead = 4.0f;
        constexpr float LongestStep = 2.0f;
        const bool jumped = travel.length2() > LongestStep * LongestStep;
        _queryTree->update(e.Leaf, volume, jumped ? btVector3(0, 0, 0) : travel * StepsAhead,
                           QueryMargin);
    }
    if (e.InDynamics) {
        _dynamics->updateSingleAabb(&e.Object);
    }
}

btDbvtVolume PhysicsWorld::TightBox(const ColliderEntry& e) {
    btVector3 min, max;
    e.Shape->getAabb(e.Object.getWorldTransform(), min, max);
    return btDbvtVolume::FromMM(min, max);
}

void PhysicsWorld::PlaceNewLeaves() {
    if (!_unplaced.empty()) {
        std::vector<ColliderEntry*> batch = std::move(_unplaced);
        _unplaced.clear();
        std::vector<btDbvtVolume> volumes;
        std::vector<Vec3> centers;
        volumes.reserve(batch.size());
        centers.reserve(batch.size());
        for (ColliderEntry* e : batch) {
            volumes.push_back(TightBox(*e));
            centers.push_back(FromBt(volumes.back().Center()));
        }
        for (size_t i : BalancedOrder(centers)) {
            batch[i]->Leaf = _queryTree->insert(volumes[i], batch[i]);
            batch[i]->Unplaced = false;
        }
        _treeInserts += static_cast<int>(batch.size());
    }
    // Many leaves in at once (a scene being built): rebuild the tree from the top once.
    if (_treeInserts > 32 && _treeInserts * 4 > _queryTree->m_leaves) {
        _queryTree->optimizeTopDown(8);
        _treeInserts = 0;
    }
}

void PhysicsWorld::SyncBody(BodyEntry& b) {
    if (b.WrittenStep == _step) {
        return;  // just written back: the simulation's own pose
    }
    const Transform& t = b.Owner->GetTransform();
    const Vec3 position = t.Position();
    const Quat rotation = t.Rotation();
    if (SamePose(position, rotation, b.Position, b.Rotation)) {
        return;
    }
    b.Position = position;
    b.Rotation = rotation;
    btRigidBody& body = *b.Body;
    const btTransform pose = PoseInWorld(position, rotation, b.Owner->GetObject(), b.OutsideWorld);
    body.setWorldTransform(pose);
    if (!b.Owner->IsKinematic()) {
        // Moved by code: a jump, not a motion the simulation should turn into velocity.
        body.setInterpolationWorldTransform(pose);
        body.activate(true);
    }
    // A kinematic body keeps its last pose as the interpolation pose: the simulation derives
    // its velocity from the difference and pushes dynamic bodies with it.
    if (b.InWorld) {
        _dynamics->UpdateBox(body);
    }
}

void PhysicsWorld::WriteBackBodies() {
    for (auto& entry : _bodies) {
        BodyEntry& b = *entry;
        btRigidBody& body = *b.Body;
        if (!b.InWorld || b.Owner->IsKinematic()) {
            continue;
        }
        if (body.getActivationState() == DISABLE_SIMULATION) {
            // Bullet takes a body out for good when one step would carry it absurdly far (a
            // force or velocity of 1e30): it stops where it was and takes part again.
            Log::Error("{}: moved too fast for the physics world; it stops",
                       b.Owner->GetObject().Path());
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.forceActivationState(ACTIVE_TAG);
            _dynamics->updateSingleAabb(&body);
        }
        if (!body.isActive()) {
            continue;
        }
        if (!limits::InWorld(FromBt(body.getWorldTransform().getOrigin())) ||
            !std::isfinite(body.getWorldTransform().getRotation().length2())) {
            // Thrown or fallen out of the world: it stops at the edge.
            body.setWorldTransform(PoseInWorld(FromBt(body.getWorldTransform().getOrigin()),
                                               FromBt(body.getWorldTransform().getRotation()),
                                               b.Owner->GetObject(), b.OutsideWorld));
            body.setInterpolationWorldTransform(body.getWorldTransform());
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.forceActivationState(ACTIVE_TAG);  // Bullet may have taken it out
            _dynamics->updateSingleAabb(&body);
        }
        const btTransform& pose = body.getWorldTransform();
        Transform& t = b.Owner->GetTransform();
        t.SetPosition(FromBt(pose.getOrigin()));
        t.SetRotation(FromBt(pose.getRotation()));
        b.Position = t.Position();
        b.Rotation = t.Rotation();
        b.WrittenStep = HasBodyAbove(b) ? 0 : _step;
    }
}

bool PhysicsWorld::HasBodyAbove(BodyEntry& b) {
    // Known until an object gets or leaves a parent or a body joins or leaves.
    const uint64_t hierarchy = _world.GetTransformChanges().HierarchyVersion();
    if (b.AboveHierarchy == hierarchy && b.AboveEntries == _entriesVersion) {
        return b.BodyAbove;
    }
    b.BodyAbove = false;
    for (const Transform* t = b.Owner->GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (ObjectSlot* slot = FindSlot(t->GetObject()); slot && slot->Body) {
            b.BodyAbove = true;
            break;
        }
    }
    b.AboveHierarchy = hierarchy;
    b.AboveEntries = _entriesVersion;
    return b.BodyAbove;
}

}  // namespace mr
