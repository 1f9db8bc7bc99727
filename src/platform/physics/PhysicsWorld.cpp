/*
 * Ties components to a Bullet simulation through records that it creates, re-sorts and frees. A
 * solid volume becomes a child of the nearest body's compound shape, or a static object when no
 * body is above it; triggers stay out of the simulation. Each step takes in poses set by code,
 * simulates, writes bodies back, syncs again so volumes follow, and then works out pairs and
 * delivers notices. The step counter marks which records are queued as moved, and the entries
 * version tells cached hierarchy answers that a record joined or left.
 */
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/DiscreteWorld.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/Rigidbody.h"

namespace mr {

using bullet::ToBt;

// Keeps the simulation's pairs to those the layer switches allow.
class DynamicsFilter final : public btOverlapFilterCallback {
public:
    explicit DynamicsFilter(const PhysicsWorld& world) : _world(world) {}

    // Bullet uses an installed callback in place of its own group and mask test, so that test is
    // repeated here, in both directions, before the layers are compared. A body without solid
    // volumes has group and mask 0 and fails it.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0 ||
            (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0) {
            return false;
        }
        return _world.LayersCollide(LayerOf(p0), LayerOf(p1));
    }

private:
    // The user index decides which cast is valid, so an object must carry its kind and record
    // before it is added. For a body the layer of the body's own object counts, whatever layers
    // its child volumes are on.
    static int LayerOf(const btBroadphaseProxy* proxy) {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == KindBody) {
            return static_cast<const BodyEntry*>(object->getUserPointer())
                ->Owner->GetObject()
                .Layer();
        }
        return static_cast<const ColliderEntry*>(object->getUserPointer())
            ->Owner->GetObject()
            .Layer();
    }

    const PhysicsWorld& _world;
};

namespace {

// Static and kinematic volumes never touch each other in the simulation (their trigger pairs
// are computed apart): neither could move the other.
constexpr int StaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int KinematicGroup = btBroadphaseProxy::KinematicFilter;
// AllFilter has every bit set, so the XOR clears just the static (2) and kinematic (4) bits.
// Kinematic bodies use the same mask.
constexpr int StaticMask = btBroadphaseProxy::AllFilter ^
                           (btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter);

void CheckLayer(int layer) {
    if (layer < 0 || layer >= PhysicsWorld::LayerCount) {
        throw std::out_of_range("layer must be 0 to 31: " + std::to_string(layer));
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : _world(world),
      _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _filter(std::make_unique<DynamicsFilter>(*this)),
      _dynamics(std::make_unique<DiscreteWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                _configuration.get())),
      _queryTree(std::make_unique<btDbvt>()) {
    // The world's layer table, before any volume or body joins the simulation.
    for (int layer = 0; layer < LayerCount; ++layer) {
        // Copied, so a later SetLayerCollision changes this world and not the table it started
        // from.
        _layerMasks[layer] = world.Layers().MaskOf(layer);
    }
    _dynamics->setGravity(ToBt(_gravity));
    _dynamics->getPairCache()->setOverlapFilterCallback(_filter.get());
    // Static volumes update their boxes themselves when code moves them; Bullet's default
    // would recompute every static box every step.
    _dynamics->setForceUpdateAllAabbs(false);
    _world.GetTransformChanges().Listen();
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally leave before their world's systems go; any left detach here.
    for (auto& body : _bodies) {
        if (body->InWorld) {
            _dynamics->removeRigidBody(body->Body.get());
        }
        // With a null _entry, a later RemoveBody or RemoveCollider for this component returns at
        // once instead of reaching a freed record.
        body->Owner->_entry = nullptr;
    }
    for (auto& entry : _colliders) {
        if (entry->InDynamics) {
            _dynamics->removeCollisionObject(&entry->Object);
        }
        entry->Owner->_entry = nullptr;
    }
}

void PhysicsWorld::SetGravity(const Vec3& gravity) {
    _gravity = gravity;
    _dynamics->setGravity(ToBt(gravity));
    for (auto& body : _bodies) {
        if (body->InWorld) {
            // Bodies carry BT_DISABLE_WORLD_GRAVITY, so the world's setting does not reach them
            // and each gets its own here. Sleeping ones are woken, or they would hang where they
            // are.
            body->Body->setGravity(body->Owner->_useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
            body->Body->activate();
        }
    }
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    CheckLayer(a);
    CheckLayer(b);
    if (LayersCollide(a, b) == collide) {
        return;
    }
    auto set = [&](int x, int y) {
        _layerMasks[x] = collide ? (_layerMasks[x] | (1u << y)) : (_layerMasks[x] & ~(1u << y));
    };
    set(a, b);
    set(b, a);
    // The simulation's pairs are re-found through the filter by adding everything again, in
    // the same order; the trigger pairs of every volume are computed again at the next step.
    btCollisionObjectArray& objects = _dynamics->getCollisionObjectArray();
    // The filters are saved before anything is removed: removal destroys the proxy that holds them
    // and reorders the array being read.
    std::vector<std::pair<btCollisionObject*, std::pair<int, int>>> all;
    for (int i = 0; i < objects.size(); ++i) {
        btBroadphaseProxy* proxy = objects[i]->getBroadphaseHandle();
        all.push_back({objects[i], {proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask}});
    }
    for (auto& [object, filter] : all) {
        _dynamics->removeCollisionObject(object);
    }
    for (auto& [object, filter] : all) {
        if (auto* body = btRigidBody::upcast(object)) {
            _dynamics->addRigidBody(body, filter.first, filter.second);
            auto* entry = static_cast<BodyEntry*>(body->getUserPointer());
            body->setGravity(entry->Owner->_useGravity ? ToBt(_gravity) : btVector3(0, 0, 0));
            // A body asleep on a layer that was just switched off has to wake up to start falling.
            body->activate();
        } else {
            _dynamics->addCollisionObject(object, filter.first, filter.second);
        }
    }
    for (auto& entry : _colliders) {
        // MovedStep equal to _step means the record is in _moved already; checking it keeps a
        // volume from being queued twice in one step.
        if (entry->MovedStep != _step) {
            entry->MovedStep = _step;
            _moved.push_back(entry.get());
        }
    }
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    CheckLayer(a);
    CheckLayer(b);
    return LayersCollide(a, b);
}

void PhysicsWorld::FrameStart() {
    PlaceNewLeaves();
}

void PhysicsWorld::PhysicsStep(float fixedDeltaTime) {
    SyncMovedObjects();
    // The step changes the velocities, so the ones from before it are saved first.
    for (auto& body : _bodies) {
        body->PreStepVelocity = bullet::FromBt(body->Body->getLinearVelocity());
    }
    // One step of exactly the fixed time (no sub-stepping: the world already steps fixed).
    _dynamics->stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    // Marks the bodies it writes with the current step, so the sync after it skips them but still
    // moves their volumes. The mark runs out when _step goes up. A body below another body gets no
    // mark and is compared by pose instead.
    WriteBackBodies();
    SyncMovedObjects();  // volumes of the bodies that moved follow them
    UpdateTriggerPairs();
    UpdateSolidPairs();
    // Volumes moved by the handlers below belong to the next step.
    ++_step;
    DeliverNotices();
}

// Slots are indexed by handle index. A slot left from another generation belongs to a different
// object and is replaced by an empty one: a handle with index 7 and generation 3 that finds
// generation 2 in slot 7 starts without colliders or body. Growing the list invalidates slot
// references obtained earlier.
PhysicsWorld::ObjectSlot& PhysicsWorld::SlotOf(const SceneObject& object) {
    Handle h = object.GetHandle();
    if (h.Index >= _slots.size()) {
        _slots.resize(h.Index + 1);
    }
    ObjectSlot& slot = _slots[h.Index];
    if (slot.Generation != h.Generation) {
        slot = ObjectSlot{h.Generation, {}, nullptr};
    }
    return slot;
}

// Creates nothing: an index past the end or a different generation gives null. The pointer holds
// only until SlotOf grows the list.
PhysicsWorld::ObjectSlot* PhysicsWorld::FindSlot(const SceneObject& object) {
    Handle h = object.GetHandle();
    if (h.Index >= _slots.size() || _slots[h.Index].Generation != h.Generation) {
        return nullptr;
    }
    return &_slots[h.Index];
}

// Starts at the object itself and walks up, so the nearest body wins and volumes under a nested
// body belong to the inner one.
BodyEntry* PhysicsWorld::FindBodyFor(const SceneObject& object) {
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        if (ObjectSlot* slot = FindSlot(t->GetObject()); slot && slot->Body) {
            return slot->Body;
        }
    }
    return nullptr;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    // Outdates the marks of SyncSubtree and the cached answers of HasBodyAbove, which are valid
    // for one entries version.
    ++_entriesVersion;
    // The number is given once and kept by the component, so a volume that is disabled and enabled
    // again returns to its old place in the order of a body's parts.
    if (collider._serial == 0) {
        collider._serial = _nextSerial++;
    }
    auto entry = std::make_unique<ColliderEntry>();
    ColliderEntry& e = *entry;
    e.Owner = &collider;
    e.Serial = collider._serial;
    e.Object.setUserIndex(KindCollider);
    e.Object.setUserPointer(&e);
    collider._entry = &e;
    e.Index = _colliders.size();
    _colliders.push_back(std::move(entry));
    SlotOf(collider.GetObject()).Colliders.push_back(&e);

    const Transform& t = collider.GetTransform();
    // The order matters: RebuildShape places the volume from this pose, and Attach may build a
    // body that reads the placed pose and the shape.
    e.Position = t.Position();
    e.Rotation = t.Rotation();
    RebuildShape(e);
    Attach(e);
    e.MovedStep = _step;
    _moved.push_back(&e);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderEntry* entry = collider._entry;
    if (entry == nullptr) {
        return;
    }
    ++_entriesVersion;
    Detach(*entry);
    if (entry->Leaf != nullptr) {
        _queryTree->remove(entry->Leaf);
        entry->Leaf = nullptr;
    }
    if (entry->Unplaced) {
        std::erase(_unplaced, entry);
    }
    if (ObjectSlot* slot = FindSlot(collider.GetObject())) {
        std::erase(slot->Colliders, entry);
    }
    if (entry->MovedStep == _step) {
        std::erase(_moved, entry);
    }
    // Taken while the record still exists; the local list is delivered after the record is gone.
    std::vector<Notice> exits = TakePairsOf(*entry);
    collider._entry = nullptr;
    // The last record takes the leaving one's place (the list's order means nothing).
    const size_t index = entry->Index;
    // Removing index 2 of 5 moves record 4 into place 2 and corrects its Index. The assignment
    // frees the leaving record, so `entry` must not be used from here on; if the leaving record is
    // the last one, pop_back frees it.
    if (index + 1 != _colliders.size()) {
        _colliders[index] = std::move(_colliders.back());
        _colliders[index]->Index = index;
    }
    _colliders.pop_back();
    // The exits go out at once, the volume still alive, once nothing refers to its record: a
    // handler may even enable it again.
    for (const Notice& exit : exits) {
        Deliver(exit);
    }
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    ColliderEntry* entry = collider._entry;
    if (entry == nullptr) {
        return;
    }
    // For a part that has just become a trigger, this already rebuilds the body without it and
    // resets its ChildIndex, so Detach has no second rebuild to do. A trigger that became solid is
    // added to its body by Attach.
    RebuildShape(*entry);
    // Solid and trigger volumes sit in different places: attach again.
    Detach(*entry);
    Attach(*entry);
    if (entry->MovedStep != _step) {
        entry->MovedStep = _step;
        _moved.push_back(entry);
    }
}

void PhysicsWorld::RebuildShape(ColliderEntry& e) {
    const Transform& t = e.Owner->GetTransform();
    e.ShapeScale = t.LossyScale();
    // Held until the function returns: the collision object and the body's compound still point at
    // the old shape until they are given the new one.
    std::unique_ptr<btCollisionShape> old = std::move(e.Shape);
    e.Shape = e.Owner->MakeShape(e.ShapeScale);
    e.Shape->setUserPointer(&e);
    if (e.InDynamics) {
        // A shape change of an object in the simulation needs its pairs dropped.
        _dynamics->removeCollisionObject(&e.Object);
        e.Object.setCollisionShape(e.Shape.get());
        // InDynamics is set only for static volumes without a body, so the static filters are the
        // right ones to restore.
        _dynamics->addCollisionObject(&e.Object, StaticGroup, StaticMask);
    } else {
        e.Object.setCollisionShape(e.Shape.get());
    }
    // Comes before the body's rebuild, which derives the part's relative pose from the pose set
    // here.
    PlaceCollider(e);
    if (e.Body != nullptr && e.ChildIndex >= 0) {
        RebuildBody(*e.Body);
    }
}

// Expects a detached volume; otherwise Members would list it twice. A solid volume under a body is
// simulated through the compound, so its own object stays out of the dynamics world and InDynamics
// remains false.
void PhysicsWorld::Attach(ColliderEntry& e) {
    BodyEntry* body = FindBodyFor(e.Owner->GetObject());
    e.Body = body;
    if (body != nullptr) {
        body->Members.push_back(&e);
        if (!e.Owner->IsTrigger()) {
            RebuildBody(*body);
        }
        return;
    }
    if (!e.Owner->IsTrigger()) {
        // Static: asleep, so the simulation neither moves it nor recomputes its box.
        e.Object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        e.Object.forceActivationState(ISLAND_SLEEPING);
        _dynamics->addCollisionObject(&e.Object, StaticGroup, StaticMask);
        e.InDynamics = true;
    }
}

void PhysicsWorld::Detach(ColliderEntry& e) {
    if (e.InDynamics) {
        _dynamics->removeCollisionObject(&e.Object);
        e.InDynamics = false;
    }
    if (BodyEntry* body = e.Body) {
        // Has to leave Members before the rebuild, which collects the parts from that list. A
        // trigger has ChildIndex -1 and needs no rebuild.
        std::erase(body->Members, &e);
        e.Body = nullptr;
        if (e.ChildIndex >= 0) {
            e.ChildIndex = -1;
            RebuildBody(*body);
        }
    }
}

void PhysicsWorld::ReattachBelow(SceneObject& object) {
    std::vector<ColliderEntry*> below;
    auto collect = [&](auto& self, Transform& t) -> void {
        if (ObjectSlot* slot = FindSlot(t.GetObject())) {
            below.insert(below.end(), slot->Colliders.begin(), slot->Colliders.end());
        }
        for (Transform* child : t.Children()) {
            self(self, *child);
        }
    };
    collect(collect, object.GetTransform());
    for (ColliderEntry* e : below) {
        // Only volumes whose nearest body changed are moved over; those below a nested body still
        // find that one first and stay.
        if (FindBodyFor(e->Owner->GetObject()) != e->Body) {
            Detach(*e);
            Attach(*e);
        }
    }
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    ++_entriesVersion;
    auto entry = std::make_unique<BodyEntry>();
    BodyEntry& b = *entry;
    b.Owner = &rigidbody;
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody._mass, nullptr, &b.Empty);
    b.Body = std::make_unique<btRigidBody>(info);
    b.Body->setUserIndex(KindBody);
    b.Body->setUserPointer(&b);
    // Gravity is set per body, so that _useGravity can differ between them.
    b.Body->setFlags(b.Body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    const Transform& t = rigidbody.GetTransform();
    b.Position = t.Position();
    b.Rotation = t.Rotation();
    rigidbody._entry = &b;
    _bodies.push_back(std::move(entry));
    SlotOf(rigidbody.GetObject()).Body = &b;
    // The body first enters the world empty. Its slot is filled by now, so ReattachBelow finds it
    // and brings in the volumes, with a rebuild for each solid one.
    RebuildBody(b);
    ReattachBelow(rigidbody.GetObject());
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    BodyEntry* entry = rigidbody._entry;
    if (entry == nullptr) {
        return;
    }
    ++_entriesVersion;
    if (entry->InWorld) {
        _dynamics->removeRigidBody(entry->Body.get());
        entry->InWorld = false;
    }
    if (ObjectSlot* slot = FindSlot(rigidbody.GetObject())) {
        // Cleared before the members are attached again, so that FindBodyFor passes this object
        // and looks further up.
        slot->Body = nullptr;
    }
    std::vector<ColliderEntry*> members = std::move(entry->Members);
    entry->Members.clear();
    entry->Parts.clear();
    rigidbody._entry = nullptr;
    std::erase_if(_bodies, [&](const auto& p) { return p.get() == entry; });
    // Its volumes join an outer body or become static.
    for (ColliderEntry* e : members) {
        // Reset by hand because the body record is freed already; Detach would reach into it.
        e->Body = nullptr;
        e->ChildIndex = -1;
        Attach(*e);
        if (e->MovedStep != _step) {
            e->MovedStep = _step;
            _moved.push_back(e);
        }
    }
}

void PhysicsWorld::BodySettingsChanged(Rigidbody& rigidbody) {
    // Without a record nothing is lost: AddBody reads the current settings when the body joins.
    if (rigidbody._entry != nullptr) {
        RebuildBody(*rigidbody._entry);
    }
}

// Applies the body's parts and settings from scratch. The body is taken out first because Bullet
// fixes the filter groups when it is added, and the shape must not change under existing pairs.
// The body's velocities are not set here.
void PhysicsWorld::RebuildBody(BodyEntry& b) {
    btRigidBody& body = *b.Body;
    if (b.InWorld) {
        _dynamics->removeRigidBody(&body);
        b.InWorld = false;
    }
    while (b.Compound.getNumChildShapes() > 0) {
        b.Compound.removeChildShapeByIndex(b.Compound.getNumChildShapes() - 1);
    }
    b.Parts.clear();
    for (ColliderEntry* e : b.Members) {
        e->ChildIndex = -1;
        if (!e->Owner->IsTrigger()) {
            b.Parts.push_back(e);
        }
    }
    // Members is in order of attachment, which changes as volumes come and go; sorting by serial
    // gives the same parts the same child order every time.
    std::sort(b.Parts.begin(), b.Parts.end(),
              [](const ColliderEntry* x, const ColliderEntry* y) { return x->Serial < y->Serial; });
    // Uses the recorded pose rather than the live transform; the body is set to the same pose
    // below, so parts and body agree.
    const btTransform bodyPose =
        PoseInWorld(b.Position, b.Rotation, b.Owner->GetObject(), b.OutsideWorld);
    for (size_t i = 0; i < b.Parts.size(); ++i) {
        ColliderEntry& e = *b.Parts[i];
        e.ChildIndex = static_cast<int>(i);
        // With an unrotated body at (10, 0, 0) and a part at (10, 2, 0), the relative origin is
        // (0, 2, 0).
        e.RelativeToBody = bodyPose.inverse() * e.Object.getWorldTransform();
        b.Compound.addChildShape(e.RelativeToBody, e.Shape.get());
    }

    const Rigidbody& rb = *b.Owner;
    const bool kinematic = rb._isKinematic;
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        // A compound takes its inertia from its bounding box, so a lone part centred on the body
        // uses its own shape's formula. For a ball of radius 0.5 and mass 1 that is 0.1 per axis,
        // where the box would give about 0.167.
        if (b.Parts.size() == 1 && b.Parts[0]->RelativeToBody.getOrigin().fuzzyZero()) {
            b.Parts[0]->Shape->calculateLocalInertia(rb._mass, inertia);
        } else if (!b.Parts.empty()) {
            b.Compound.calculateLocalInertia(rb._mass, inertia);
        } else {
            // 2/5 * mass * radius squared is 0.4 * 0.25 = 0.1 times the mass. Zero inertia would
            // stop the body from turning at all.
            inertia = btVector3(1, 1, 1) * (0.1f * rb._mass);  // a ball of radius 0.5
        }
    }
    body.setCollisionShape(b.Parts.empty() ? static_cast<btCollisionShape*>(&b.Empty)
                                           : static_cast<btCollisionShape*>(&b.Compound));
    body.setMassProps(kinematic ? 0.0f : rb._mass, inertia);
    body.updateInertiaTensor();
    // Read after setMassProps, which sets or clears Bullet's static flag according to the mass.
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    // Forced, because the plain setter does not leave DISABLE_DEACTIVATION, the state a body has
    // when it turns from kinematic to dynamic.
    body.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.setDeactivationTime(0);
    // Bullet multiplies velocity by (1 - damping) to the power of the time step, so this
    // conversion gives a decay of exp(-drag * time). Drag 1 becomes a damping of about 0.632 and
    // leaves about 61% of the speed after half a second; drag 0 gives no damping.
    body.setDamping(1.0f - std::exp(-rb._drag), 1.0f - std::exp(-rb._angularDrag));
    const int c = static_cast<int>(rb._constraints);
    // The factors scale forces and impulses per axis: 0 blocks a frozen axis, 1 leaves it free.
    auto free = [c](RigidbodyConstraints bit) {
        return (c & static_cast<int>(bit)) != 0 ? 0.0f : 1.0f;
    };
    body.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                   free(RigidbodyConstraints::FreezePositionY),
                                   free(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                    free(RigidbodyConstraints::FreezeRotationY),
                                    free(RigidbodyConstraints::FreezeRotationZ)));
    body.setWorldTransform(bodyPose);
    // Both poses are equal, so a rebuild leaves no difference that could be taken for a kinematic
    // body's velocity.
    body.setInterpolationWorldTransform(bodyPose);
    // A body without solid volumes meets nothing; kinematic ones meet only dynamic bodies.
    int group = kinematic ? KinematicGroup : btBroadphaseProxy::DefaultFilter;
    int mask = kinematic ? StaticMask : btBroadphaseProxy::AllFilter;
    if (b.Parts.empty()) {
        group = mask = 0;
    }
    _dynamics->addRigidBody(&body, group, mask);
    body.setGravity(rb._useGravity ? ToBt(_gravity) : btVector3(0, 0, 0));
    b.InWorld = true;
}

}  // namespace mr
