/*
 * Extends Bullet's discrete world so that kinematic bodies which have not changed skip the
 * recalculation of their boxes and velocities. Each such body has a record, found through its
 * third user index, that holds the inputs and results of the last calculation. updateAabbs and
 * saveKinematicState compare the current inputs with the record, reuse the results on an exact
 * match and otherwise let Bullet compute and store them afresh. Removing an object clears its
 * record. Predictive contacts are likewise left out while no body asks for continuous collision.
 */
#include "platform/physics/DiscreteWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <cstring>

namespace mr {
namespace {

// Bit for bit, unused lanes included: anything else is computed afresh.
bool SameBits(const btTransform& a, const btTransform& b) {
    // Stricter than comparing numbers: 0.0 and -0.0 differ here. A needless mismatch costs one
    // recalculation and never a wrong result.
    return std::memcmp(&a, &b, sizeof(btTransform)) == 0;
}

bool SameBits(const btVector3& a, const btVector3& b) {
    return std::memcmp(&a, &b, sizeof(btVector3)) == 0;
}

// Bullet raises this count when children are added or removed. A child that merely moved is caught
// by SameParts.
int RevisionOf(const btCollisionShape& shape) {
    return shape.getShapeType() == COMPOUND_SHAPE_PROXYTYPE
               ? static_cast<const btCompoundShape&>(shape).getUpdateRevision()
               : 0;
}

const btCompoundShape* CompoundOf(const btCollisionShape& shape) {
    return shape.getShapeType() == COMPOUND_SHAPE_PROXYTYPE
               ? static_cast<const btCompoundShape*>(&shape)
               : nullptr;
}

// The broadphase lists of btDbvtBroadphase, as its own update keeps them.
void ListRemove(btDbvtProxy* item, btDbvtProxy*& list) {
    // links[0] is the previous entry and links[1] the next. An entry without a previous one is the
    // head, so the list's root has to move on instead.
    if (item->links[0] != nullptr) {
        item->links[0]->links[1] = item->links[1];
    } else {
        list = item->links[1];
    }
    if (item->links[1] != nullptr) {
        item->links[1]->links[0] = item->links[0];
    }
}

// The item becomes the new head and its old links are overwritten, so it must have left its former
// list first.
void ListAppend(btDbvtProxy* item, btDbvtProxy*& list) {
    item->links[0] = nullptr;
    item->links[1] = list;
    if (list != nullptr) {
        list->links[0] = item;
    }
    list = item;
}

}  // namespace

// One body with a motion threshold is enough to need Bullet's full pass. Without any, what remains
// of that pass is dropping the old contacts and resetting the hit fractions.
void DiscreteWorld::createPredictiveContacts(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        if (m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0) {
            btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
            return;
        }
    }
    // Contacts of an earlier step would otherwise outlive the last body that used continuous
    // collision.
    releasePredictiveContacts();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        m_nonStaticRigidBodies[i]->setHitFraction(1.0f);
    }
}

// The index gives the record without a search, and the pointer check confirms that the slot
// belongs to this object. An unset or foreign index fails the check and leads to a new slot.
DiscreteWorld::Kinematic& DiscreteWorld::RecordOf(btCollisionObject& object) {
    const int index = object.getUserIndex3();
    if (index >= 0 && static_cast<size_t>(index) < _kinematic.size() &&
        _kinematic[static_cast<size_t>(index)].Object == &object) {
        return _kinematic[static_cast<size_t>(index)];
    }
    object.setUserIndex3(static_cast<int>(_kinematic.size()));
    _kinematic.emplace_back().Object = &object;
    return _kinematic.back();
}

void DiscreteWorld::Forget(btCollisionObject& object) {
    const int index = object.getUserIndex3();
    if (index >= 0 && static_cast<size_t>(index) < _kinematic.size() &&
        _kinematic[static_cast<size_t>(index)].Object == &object) {
        // The slot stays (indices are kept); it knows nothing any more.
        Kinematic& record = _kinematic[static_cast<size_t>(index)];
        record = Kinematic();
        // With its pointer restored, the slot is found again if the same object returns to the
        // world.
        record.Object = &object;
    }
}

void DiscreteWorld::removeCollisionObject(btCollisionObject* object) {
    // Removal takes away the broadphase entry that the recorded box refers to. For a rigid body
    // Bullet passes the call on to removeRigidBody, where forgetting a second time changes
    // nothing.
    Forget(*object);
    btDiscreteDynamicsWorld::removeCollisionObject(object);
}

void DiscreteWorld::removeRigidBody(btRigidBody* body) {
    Forget(*body);
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

// A shape that is not a compound has no parts and matches an empty record, so `compound` is never
// null inside the loop. Children are compared in order, by pointer and pose.
bool DiscreteWorld::SameParts(const Kinematic& record, const btCollisionShape& shape) {
    const btCompoundShape* compound = CompoundOf(shape);
    const size_t parts =
        compound != nullptr ? static_cast<size_t>(compound->getNumChildShapes()) : 0;
    if (parts != record.PartShapes.size()) {
        return false;
    }
    for (size_t i = 0; i < parts; ++i) {
        const int child = static_cast<int>(i);
        if (compound->getChildShape(child) != record.PartShapes[i] ||
            !SameBits(compound->getChildTransform(child), record.PartPoses[i])) {
            return false;
        }
    }
    return true;
}

// Compares everything the box was computed from, then checks the broadphase entry itself. HasBox
// comes first because the other fields mean something only when it is set, and the null test has
// to precede any use of `proxy`.
bool DiscreteWorld::SameBox(const Kinematic& record, const btCollisionObject& object) const {
    const btCollisionShape* shape = object.getCollisionShape();
    const auto* proxy = static_cast<const btDbvtProxy*>(object.getBroadphaseHandle());
    return record.HasBox && proxy != nullptr && shape == record.Shape &&
           SameBits(object.getWorldTransform(), record.BoxPose) &&
           shape->getMargin() == record.Margin && RevisionOf(*shape) == record.ShapeRevision &&
           SameParts(record, *shape) &&
           // The broadphase still holds that box, in its dynamic set, with room for it.
           SameBits(proxy->m_aabbMin, record.BoxMin) && SameBits(proxy->m_aabbMax, record.BoxMax) &&
           proxy->stage != btDbvtBroadphase::STAGECOUNT &&
           proxy->leaf->volume.Contain(btDbvtVolume::FromMM(record.BoxMin, record.BoxMax));
}

// Expects a kinematic rigid body in a btDbvtBroadphase, which updateAabbs checks first; the casts
// here and in SameBox depend on it.
void DiscreteWorld::UpdateKinematicBox(btCollisionObject& object) {
    Kinematic& record = RecordOf(object);
    auto* broadphase = static_cast<btDbvtBroadphase*>(getBroadphase());
    if (SameBox(record, object)) {
        // Bullet's update of an unchanged box inside its leaf: counted, and the entry moves to
        // the current stage's list.
        auto* proxy = static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
        ++broadphase->m_updates_call;
        // The entry must leave its list while `stage` still names that list. Joining the current
        // one matters because Bullet moves entries that stay behind into its set of resting
        // objects.
        ListRemove(proxy, broadphase->m_stageRoots[proxy->stage]);
        proxy->stage = broadphase->m_stageCurrent;
        ListAppend(proxy, broadphase->m_stageRoots[broadphase->m_stageCurrent]);
        return;
    }
    ComputeKinematicBox(object, record);
}

// Recomputes even when nothing changed, and refreshes the record so that the next updateAabbs can
// skip the body.
void DiscreteWorld::UpdateBox(btCollisionObject& object) {
    if (object.isKinematicObject() &&
        object.getInternalType() == btCollisionObject::CO_RIGID_BODY &&
        dynamic_cast<btDbvtBroadphase*>(getBroadphase()) != nullptr) {
        ComputeKinematicBox(object, RecordOf(object));
    } else {
        updateSingleAabb(&object);
    }
}

void DiscreteWorld::ComputeKinematicBox(btCollisionObject& object, Kinematic& record) {
    // Must run first: the box recorded below is read back from the broadphase entry this call
    // updates.
    updateSingleAabb(&object);
    // Bullet disables an object whose box is too large and does not pass that box on, so there is
    // nothing valid to record.
    record.HasBox = object.getActivationState() != DISABLE_SIMULATION &&
                    object.getBroadphaseHandle() != nullptr;
    if (record.HasBox) {
        record.BoxPose = object.getWorldTransform();
        record.Shape = object.getCollisionShape();
        record.Margin = record.Shape->getMargin();
        record.ShapeRevision = RevisionOf(*record.Shape);
        // Parts left from an earlier shape would make the count in SameParts wrong.
        record.PartShapes.clear();
        record.PartPoses.clear();
        if (const btCompoundShape* compound = CompoundOf(*record.Shape)) {
            for (int i = 0; i < compound->getNumChildShapes(); ++i) {
                record.PartShapes.push_back(compound->getChildShape(i));
                record.PartPoses.push_back(compound->getChildTransform(i));
            }
        }
        // Taken as the broadphase holds it, so a later change to the entry by other code shows up
        // in SameBox.
        record.BoxMin = object.getBroadphaseHandle()->m_aabbMin;
        record.BoxMax = object.getBroadphaseHandle()->m_aabbMax;
    }
}

void DiscreteWorld::updateAabbs() {
    // Bullet's loop: every active object (all of them when forced), in the world's order.
    const bool dbvt = dynamic_cast<btDbvtBroadphase*>(getBroadphase()) != nullptr;
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !object->isActive()) {
            continue;
        }
        if (dbvt && object->isKinematicObject() &&
            object->getInternalType() == btCollisionObject::CO_RIGID_BODY) {
            UpdateKinematicBox(*object);
        } else {
            updateSingleAabb(object);
        }
    }
}

void DiscreteWorld::saveKinematicState(btScalar timeStep) {
    // Bullet's loop over every object (a body may have been made kinematic after it joined).
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]);
        if (body == nullptr || body->getActivationState() == ISLAND_SLEEPING ||
            !body->isKinematicObject()) {
            continue;
        }
        Kinematic& record = RecordOf(*body);
        const btTransform& pose = body->getWorldTransform();
        // A motion state may supply a new pose during Bullet's call, so stillness can be known
        // beforehand only without one. The interpolation pose is the one saved by the previous
        // call.
        const bool still = body->getMotionState() == nullptr &&
                           SameBits(body->getInterpolationWorldTransform(), pose);
        // Both the pose and the step enter the velocity calculation, so both must match before the
        // stored result can replace a new one.
        if (still && record.HasVelocities && timeStep == record.Step &&
            SameBits(pose, record.VelocityPose)) {
            // The velocities of a body that stayed at this pose, as computed last time.
            body->setLinearVelocity(record.Linear);
            body->setAngularVelocity(record.Angular);
            // Bullet's call copies the velocities here as well. The interpolation pose needs no
            // write, since it already equals the current pose.
            body->setInterpolationLinearVelocity(record.Linear);
            body->setInterpolationAngularVelocity(record.Angular);
            continue;
        }
        // After a move, the first step computes the real velocity and saves the pose, the second
        // finds the body still and stores its result, and from the third on that result is reused
        // while pose and step stay the same.
        body->saveKinematicState(timeStep);
        // With a step of zero Bullet leaves the velocities as they were, so they are no result
        // worth keeping.
        record.HasVelocities = still && timeStep != 0;
        if (record.HasVelocities) {
            record.VelocityPose = pose;
            record.Step = timeStep;
            record.Linear = body->getLinearVelocity();
            record.Angular = body->getAngularVelocity();
        }
    }
}

}  // namespace mr
