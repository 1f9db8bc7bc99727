#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/WorldSystem.h"
#include "platform/math/MathTypes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsLayers.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btOverlapFilterCallback;
struct btDbvt;
struct btDbvtNode;
struct btDbvtAabbMm;

namespace mr {

class World;
class SceneObject;
class DiscreteWorld;
class Rigidbody;
class CharacterController;
struct ColliderEntry;
struct BodyEntry;

// The physics of one world, on Bullet: created with `world.Require<PhysicsWorld>()` (volumes
// and bodies do it when first enabled). Once per fixed step, after FixedUpdate, it takes the
// poses of objects moved by code, advances the simulation, writes dynamic bodies' poses back
// and delivers trigger and collision notices.
//
// Trigger notices come from overlaps computed here each step (any pair in which one volume is
// a trigger, static and kinematic ones included), only for volumes that moved or changed since
// the last step; the others keep their pairs. Collision notices come from the simulation's
// contacts (pairs with at least one dynamic body). All notices go out in the order of the
// volumes' creation serials, so a run is the same every time.
class PhysicsWorld : public WorldSystem {
public:
    static constexpr int LayerCount = PhysicsLayers::Count;
    // Contact points closer than this count as touching (Bullet keeps points a little longer).
    static constexpr float ContactOffset = 0.01f;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec3 Gravity() const { return _gravity; }
    void SetGravity(const Vec3& gravity);

    // The global switch of each layer pair, starting from the world's layer table
    // (`World::Layers`); affects triggers and solids. Switching a pair while volumes exist
    // re-adds every volume to the simulation, so a game sets its pairs in the table at boot
    // and leaves this to tools and tests. Layers outside 0..31 throw std::out_of_range.
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const;
    bool GetIgnoreLayerCollision(int a, int b) const { return !GetLayerCollision(a, b); }

    void FrameStart() override;
    void PhysicsStep(float fixedDeltaTime) override;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;
    friend class DynamicsFilter;

    struct TriggerPair {
        uint64_t A = 0, B = 0;  // serials, A < B
        ColliderEntry* EntryA = nullptr;
        ColliderEntry* EntryB = nullptr;
        bool Announced = false;  // its enter notice went out
    };
    struct SolidPair {
        uint64_t A = 0, B = 0;
        ColliderEntry* EntryA = nullptr;
        ColliderEntry* EntryB = nullptr;
        Vec3 RelativeVelocity{0.0f};         // B's velocity minus A's at the last step
        std::vector<ContactPoint> Contacts;  // normals from B towards A
        bool Announced = false;
    };
    enum class NoticeKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
    struct Notice {
        NoticeKind Kind;
        uint64_t A = 0, B = 0;
        ObjectRef<Collider> ColliderA, ColliderB;
        Vec3 RelativeVelocity{0.0f};
        std::vector<ContactPoint> Contacts;
    };
    // Per scene object (by handle index): its registered volumes and body, so a moved subtree
    // is walked without looking at components.
    struct ObjectSlot {
        uint32_t Generation = 0;
        std::vector<ColliderEntry*> Colliders;
        BodyEntry* Body = nullptr;
    };

    // Registration (PhysicsWorld.cpp), called by the components.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderChanged(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void BodySettingsChanged(Rigidbody& body);
    ObjectSlot& SlotOf(const SceneObject& object);
    ObjectSlot* FindSlot(const SceneObject& object);
    BodyEntry* FindBodyFor(const SceneObject& object);
    void Attach(ColliderEntry& entry);
    void Detach(ColliderEntry& entry);
    void ReattachBelow(SceneObject& object);
    void RebuildBody(BodyEntry& body);
    void RebuildShape(ColliderEntry& entry);
    bool LayersCollide(int a, int b) const { return (_layerMasks[a] >> b) & 1u; }

    // Poses (PhysicsSync.cpp).
    void SyncMovedObjects();
    // Syncs the volumes and bodies of an active subtree; returns whether it holds any.
    bool SyncSubtree(SceneObject& object);
    void SyncCollider(ColliderEntry& entry);
    void SyncBody(BodyEntry& body);
    void PlaceCollider(ColliderEntry& entry);
    // How much larger than a volume's box its leaf is kept, and its box is taken for queries.
    static constexpr float QueryMargin = 0.05f;
    // The world box around a volume at its current pose (its leaf may be larger).
    static btDbvtAabbMm TightBox(const ColliderEntry& entry);
    // Gives the volumes added since the last call their leaves, in an order that keeps the
    // tree balanced, and rebuilds the tree once many came in.
    void PlaceNewLeaves();
    void WriteBackBodies();
    // Whether an ancestor of the body's object carries a body (whose write-back would move it).
    bool HasBodyAbove(BodyEntry& body);

    // Contacts (PhysicsContacts.cpp).
    void UpdateTriggerPairs();
    void UpdateSolidPairs();
    bool Overlaps(ColliderEntry& a, ColliderEntry& b) const;
    bool MayTrigger(const ColliderEntry& a, const ColliderEntry& b) const;
    void DeliverNotices();
    void Deliver(const Notice& notice);
    void DeliverTo(Collider& receiver, Collider& other, NoticeKind kind,
                   const Collision* collision);
    // Drops the pairs of a volume leaving the simulation; returns the exits they owe.
    std::vector<Notice> TakePairsOf(ColliderEntry& entry);
    // Bodies resting on a volume that code moved or removed would sleep on in mid-air.
    void WakeTouching(const ColliderEntry& entry);
    Vec3 VelocityOf(const ColliderEntry& entry, bool beforeStep) const;

    World& _world;
    Vec3 _gravity{0.0f, -9.81f, 0.0f};
    std::array<uint32_t, LayerCount> _layerMasks;

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btOverlapFilterCallback> _filter;
    std::unique_ptr<DiscreteWorld> _dynamics;
    // Every registered volume's world box, for the trigger queries.
    std::unique_ptr<btDbvt> _queryTree;
    int _treeInserts = 0;                   // leaves inserted since the tree was last rebuilt
    std::vector<ColliderEntry*> _unplaced;  // volumes still without a leaf

    std::vector<std::unique_ptr<ColliderEntry>> _colliders;
    std::vector<std::unique_ptr<BodyEntry>> _bodies;
    std::vector<ObjectSlot> _slots;
    std::vector<uint32_t> _visited;  // by handle index: the sync pass that walked the object
    uint32_t _syncPass = 0;
    // By handle index: whether the object's subtree held a volume or body when last walked,
    // true until the hierarchy or the set of volumes and bodies changes; a moved subtree known
    // to hold nothing is not walked.
    struct SubtreeMark {
        uint32_t Generation = 0;
        uint64_t Hierarchy = 0;
        uint64_t Entries = 0;
        bool Holds = true;
    };
    std::vector<SubtreeMark> _marks;
    uint64_t _entriesVersion = 1;  // changes whenever a volume or body joins or leaves
    uint64_t _nextSerial = 1;
    uint64_t _step = 1;
    // Volumes whose pose or settings changed since their pairs were last computed.
    std::vector<ColliderEntry*> _moved;
    std::vector<TriggerPair> _triggerPairs;  // sorted by (A, B)
    std::vector<SolidPair> _solidPairs;      // sorted by (A, B)
    std::vector<Notice> _notices;
    // Buffers of the trigger-pair update and the delivery, kept between steps so a step
    // allocates nothing once they have grown: the next pair list, the pairs found this step,
    // the old pairs of the volumes that moved, the candidates of one query, the query's node
    // stack, and the notices being delivered.
    std::vector<TriggerPair> _nextPairs;
    std::vector<TriggerPair> _foundPairs;
    std::vector<TriggerPair> _movedPairs;
    std::vector<ColliderEntry*> _candidates;
    std::vector<const btDbvtNode*> _queryStack;
    std::vector<Notice> _delivering;
};

}  // namespace mr
