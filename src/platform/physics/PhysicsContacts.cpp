// Trigger and collision pairs: found each step, compared with the last step's, and delivered
// as notices in the order of the volumes' creation serials.
#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <vector>

#include "platform/core/ComponentNotices.h"
#include "platform/core/PhaseList.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/DiscreteWorld.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/QuickOverlap.h"
#include "platform/physics/Rigidbody.h"

namespace mr {

using bullet::FromBt;

namespace {

template <class Pair>
bool KeyLess(const Pair& p, uint64_t a, uint64_t b) {
    return p.A < a || (p.A == a && p.B < b);
}

template <class Pair>
Pair* FindPair(std::vector<Pair>& pairs, uint64_t a, uint64_t b) {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), std::pair{a, b},
                               [](const Pair& p, const std::pair<uint64_t, uint64_t>& key) {
                                   return KeyLess(p, key.first, key.second);
                               });
    return it != pairs.end() && it->A == a && it->B == b ? &*it : nullptr;
}

// Sorts the pairs from `from` on by their serials.
template <class Pair>
void SortPairs(std::vector<Pair>& pairs, typename std::vector<Pair>::iterator from) {
    std::sort(from, pairs.end(), [](const Pair& x, const Pair& y) { return KeyLess(x, y.A, y.B); });
}

// Walks two sorted pair lists together: `gone` for pairs only in the old one, `both` and
// `fresh` for the pairs of the new one.
template <class Pair, class Gone, class Both, class Fresh>
void Compare(std::vector<Pair>& old, std::vector<Pair>& now, Gone gone, Both both, Fresh fresh) {
    size_t i = 0, j = 0;
    while (i < old.size() || j < now.size()) {
        if (j == now.size() || (i < old.size() && KeyLess(old[i], now[j].A, now[j].B))) {
            gone(old[i++]);
        } else if (i == old.size() || KeyLess(now[j], old[i].A, old[i].B)) {
            fresh(now[j++]);
        } else {
            both(old[i++], now[j++]);
        }
    }
}

// Whether a stay notice of this volume reaches anybody: its object or its body's object has a
// component that overrides it (most do not, and a stay goes out every step of every pair).
bool HearsStay(const ColliderEntry& e) {
    return e.Owner->GetObject().HearsTriggerStay() ||
           (e.Body != nullptr && e.Body->Owner->GetObject().HearsTriggerStay());
}

int LayerOf(const ColliderEntry& e) {
    return e.Owner->GetObject().Layer();
}

// Any point at or below zero distance: the volumes overlap.
struct OverlapResult final : btCollisionWorld::ContactResultCallback {
    bool Hit = false;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() <= 0.0f) {
            Hit = true;
        }
        return 0;
    }
};

// The volumes whose leaves meet `reach`, by the walk of Bullet's own tree query, with the
// caller's stack so that a query allocates nothing.
void CollectLeaves(const btDbvt& tree, const btDbvtVolume& reach,
                   std::vector<const btDbvtNode*>& stack, std::vector<ColliderEntry*>& found) {
    found.clear();
    if (tree.m_root == nullptr) {
        return;
    }
    stack.clear();
    stack.push_back(tree.m_root);
    while (!stack.empty()) {
        const btDbvtNode* node = stack.back();
        stack.pop_back();
        if (!Intersect(node->volume, reach)) {
            continue;
        }
        if (node->isinternal()) {
            stack.push_back(node->childs[0]);
            stack.push_back(node->childs[1]);
        } else {
            found.push_back(static_cast<ColliderEntry*>(node->data));
        }
    }
}

// The volume behind a contact point of a simulation object: a static volume, or the part
// of a body's compound shape that the point's child index names.
ColliderEntry* EntryAt(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() == KindCollider) {
        return static_cast<ColliderEntry*>(object->getUserPointer());
    }
    auto* body = static_cast<BodyEntry*>(object->getUserPointer());
    if (childIndex >= 0 && static_cast<size_t>(childIndex) < body->Parts.size()) {
        return body->Parts[static_cast<size_t>(childIndex)];
    }
    return body->Parts.size() == 1 ? body->Parts[0] : nullptr;
}

}  // namespace

bool PhysicsWorld::MayTrigger(const ColliderEntry& a, const ColliderEntry& b) const {
    if (!a.Owner->IsTrigger() && !b.Owner->IsTrigger()) {
        return false;
    }
    if (a.Body != nullptr && a.Body == b.Body) {
        return false;  // parts of one body do not meet each other
    }
    return LayersCollide(LayerOf(a), LayerOf(b));
}

bool PhysicsWorld::Overlaps(ColliderEntry& a, ColliderEntry& b) const {
    if (std::optional<bool> quick = QuickOverlap(a.Object, b.Object)) {
        return *quick;
    }
    OverlapResult result;
    _dynamics->contactPairTest(&a.Object, &b.Object, result);
    return result.Hit;
}

void PhysicsWorld::UpdateTriggerPairs() {
    // New volumes join the tree first; it is kept in shape a little every step.
    PlaceNewLeaves();
    _queryTree->optimizeIncremental(1);
    // The pairs of the volumes that moved, found afresh.
    std::vector<TriggerPair>& found = _foundPairs;
    found.clear();
    for (ColliderEntry* e : _moved) {
        // The volume's box at its pose, a little larger: volumes that just touch (a body
        // stopped against a wall) must meet whatever the rounding of their boxes.
        btDbvtVolume reach = TightBox(*e);
        reach.Expand(btVector3(QueryMargin, QueryMargin, QueryMargin));
        CollectLeaves(*_queryTree, reach, _queryStack, _candidates);
        for (ColliderEntry* other : _candidates) {
            // A pair of two moved volumes is tested once, from the lower serial.
            if (other == e || (other->MovedStep == _step && other->Serial < e->Serial)) {
                continue;
            }
            if (!MayTrigger(*e, *other) || !Overlaps(*e, *other)) {
                continue;
            }
            TriggerPair p;
            bool lower = e->Serial < other->Serial;
            p.A = lower ? e->Serial : other->Serial;
            p.B = lower ? other->Serial : e->Serial;
            p.EntryA = lower ? e : other;
            p.EntryB = lower ? other : e;
            found.push_back(p);
        }
    }
    _moved.clear();
    SortPairs(found, found.begin());

    // One notice at most per pair this step, in the order of the pairs' serials: exits of pairs
    // gone, enters of pairs new (or not yet announced) and stays of pairs heard staying. The
    // pairs of volumes that stayed put keep their state (static-vs-static never changes), in
    // place; only the pairs of moved volumes are compared with the ones found.
    const size_t firstNotice = _notices.size();
    auto notice = [&](NoticeKind kind, const TriggerPair& p) {
        _notices.push_back(
            Notice{kind, p.A, p.B, p.EntryA->Owner, p.EntryB->Owner, Vec3(0.0f), {}});
    };
    auto carriedOver = [&](const TriggerPair& before, TriggerPair& after) {
        after.Announced = before.Announced;
        if (!before.Announced) {
            notice(NoticeKind::TriggerEnter, after);
        } else if (HearsStay(*after.EntryA) || HearsStay(*after.EntryB)) {
            notice(NoticeKind::TriggerStay, after);
        }
    };
    auto recomputed = [&](const TriggerPair& p) {
        return p.EntryA->MovedStep == _step || p.EntryB->MovedStep == _step;
    };
    bool changed = false;
    std::vector<TriggerPair>& before = _movedPairs;
    before.clear();
    for (TriggerPair& p : _triggerPairs) {
        if (recomputed(p)) {
            before.push_back(p);
        } else if (!MayTrigger(*p.EntryA, *p.EntryB)) {
            notice(NoticeKind::TriggerExit, p);  // its layers no longer meet
            changed = true;
        } else {
            carriedOver(p, p);
        }
    }
    Compare(
        before, found,
        [&](TriggerPair& gone) {
            notice(NoticeKind::TriggerExit, gone);
            changed = true;
        },
        carriedOver,
        [&](TriggerPair& fresh) {
            notice(NoticeKind::TriggerEnter, fresh);
            changed = true;
        });
    // Each pair gave one notice at most, so the order of serials is unique.
    std::sort(
        _notices.begin() + static_cast<std::ptrdiff_t>(firstNotice), _notices.end(),
        [](const Notice& x, const Notice& y) { return x.A < y.A || (x.A == y.A && x.B < y.B); });
    if (!changed) {
        // The same pairs: the moved volumes' ones are already in place, states unchanged.
        return;
    }
    // The pairs that stay merged with the ones found (no pair is in both).
    std::vector<TriggerPair>& now = _nextPairs;
    now.clear();
    size_t next = 0;
    for (const TriggerPair& p : _triggerPairs) {
        if (recomputed(p) || !MayTrigger(*p.EntryA, *p.EntryB)) {
            continue;
        }
        while (next < found.size() && KeyLess(found[next], p.A, p.B)) {
            now.push_back(found[next++]);
        }
        now.push_back(p);
    }
    now.insert(now.end(), found.begin() + static_cast<std::ptrdiff_t>(next), found.end());
    // The old list's buffer is the next step's.
    _triggerPairs.swap(now);
}

Vec3 PhysicsWorld::VelocityOf(const ColliderEntry& e, bool beforeStep) const {
    if (e.Body == nullptr) {
        return Vec3(0.0f);
    }
    if (beforeStep && !e.Body->Owner->IsKinematic()) {
        return e.Body->PreStepVelocity;
    }
    return FromBt(e.Body->Body->getLinearVelocity());
}

void PhysicsWorld::UpdateSolidPairs() {
    // The touching points of this step, in the simulation's order, then grouped by pair.
    struct Touch {
        ColliderEntry* A;
        ColliderEntry* B;
        ContactPoint Contact;
    };
    std::vector<Touch> touches;
    const int manifolds = _dispatcher->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = _dispatcher->getManifoldByIndexInternal(m);
        for (int c = 0; c < manifold->getNumContacts(); ++c) {
            const btManifoldPoint& point = manifold->getContactPoint(c);
            if (point.getDistance() > ContactOffset) {
                continue;
            }
            ColliderEntry* e0 = EntryAt(manifold->getBody0(), point.m_index0);
            ColliderEntry* e1 = EntryAt(manifold->getBody1(), point.m_index1);
            if (e0 == nullptr || e1 == nullptr) {
                continue;
            }
            const bool lower = e0->Serial < e1->Serial;
            ColliderEntry* a = lower ? e0 : e1;
            ColliderEntry* b = lower ? e1 : e0;
            // Bullet's normal points from body 1 towards body 0; ours from B towards A.
            Vec3 normal = FromBt(point.m_normalWorldOnB) * (lower ? 1.0f : -1.0f);
            ContactPoint contact{
                (FromBt(point.getPositionWorldOnA()) + FromBt(point.getPositionWorldOnB())) * 0.5f,
                normal, point.getDistance()};
            touches.push_back({a, b, contact});
        }
    }
    // A pair's points keep their order; pairs come out sorted by serials.
    std::stable_sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) {
        return x.A->Serial < y.A->Serial ||
               (x.A->Serial == y.A->Serial && x.B->Serial < y.B->Serial);
    });
    std::vector<SolidPair> now;
    for (const Touch& t : touches) {
        if (now.empty() || now.back().EntryA != t.A || now.back().EntryB != t.B) {
            now.push_back(SolidPair{t.A->Serial,
                                    t.B->Serial,
                                    t.A,
                                    t.B,
                                    VelocityOf(*t.B, true) - VelocityOf(*t.A, true),
                                    {},
                                    false});
        }
        now.back().Contacts.push_back(t.Contact);
    }
    Compare(
        _solidPairs, now,
        [&](SolidPair& gone) {
            Vec3 relative = VelocityOf(*gone.EntryB, false) - VelocityOf(*gone.EntryA, false);
            _notices.push_back(Notice{NoticeKind::CollisionExit,
                                      gone.A,
                                      gone.B,
                                      gone.EntryA->Owner,
                                      gone.EntryB->Owner,
                                      relative,
                                      {}});
        },
        [&](SolidPair& before, SolidPair& after) {
            after.Announced = before.Announced;
            if (!before.Announced) {
                _notices.push_back(Notice{NoticeKind::CollisionEnter, after.A, after.B,
                                          after.EntryA->Owner, after.EntryB->Owner,
                                          after.RelativeVelocity, after.Contacts});
            }
        },
        [&](SolidPair& fresh) {
            _notices.push_back(Notice{NoticeKind::CollisionEnter, fresh.A, fresh.B,
                                      fresh.EntryA->Owner, fresh.EntryB->Owner,
                                      fresh.RelativeVelocity, fresh.Contacts});
        });
    _solidPairs = std::move(now);
}

std::vector<PhysicsWorld::Notice> PhysicsWorld::TakePairsOf(ColliderEntry& entry) {
    std::vector<Notice> exits;
    std::erase_if(_triggerPairs, [&](const TriggerPair& p) {
        if (p.EntryA != &entry && p.EntryB != &entry) {
            return false;
        }
        if (p.Announced) {
            exits.push_back(Notice{NoticeKind::TriggerExit,
                                   p.A,
                                   p.B,
                                   p.EntryA->Owner,
                                   p.EntryB->Owner,
                                   Vec3(0.0f),
                                   {}});
        }
        return true;
    });
    WakeTouching(entry);
    std::erase_if(_solidPairs, [&](const SolidPair& p) {
        if (p.EntryA != &entry && p.EntryB != &entry) {
            return false;
        }
        if (p.Announced) {
            exits.push_back(Notice{NoticeKind::CollisionExit,
                                   p.A,
                                   p.B,
                                   p.EntryA->Owner,
                                   p.EntryB->Owner,
                                   p.RelativeVelocity,
                                   {}});
        }
        return true;
    });
    return exits;
}

void PhysicsWorld::WakeTouching(const ColliderEntry& entry) {
    for (const SolidPair& p : _solidPairs) {
        const ColliderEntry* other =
            p.EntryA == &entry ? p.EntryB : (p.EntryB == &entry ? p.EntryA : nullptr);
        if (other != nullptr && other->Body != nullptr) {
            other->Body->Body->activate(true);
        }
    }
}

void PhysicsWorld::DeliverNotices() {
    // This step's notices go out from a list of their own (the spare buffer takes their place),
    // so whatever a handler does to the pairs cannot disturb the walk.
    std::vector<Notice> notices = std::move(_delivering);
    notices.clear();
    notices.swap(_notices);
    for (const Notice& n : notices) {
        Deliver(n);
    }
    notices.clear();
    _delivering = std::move(notices);
}

void PhysicsWorld::Deliver(const Notice& n) {
    Collider* a = n.ColliderA.Get();
    Collider* b = n.ColliderB.Get();
    if (a == nullptr || b == nullptr) {
        return;
    }
    // Enter and stay only for pairs that still exist: an earlier handler may have removed a
    // volume, which sent its exits already.
    auto stillPaired = [&]() -> bool {
        switch (n.Kind) {
            case NoticeKind::TriggerEnter:
            case NoticeKind::TriggerStay:
                return FindPair(_triggerPairs, n.A, n.B) != nullptr;
            case NoticeKind::CollisionEnter:
                return FindPair(_solidPairs, n.A, n.B) != nullptr;
            default:
                return true;
        }
    };
    auto announce = [&]() {
        if (n.Kind == NoticeKind::TriggerEnter) {
            FindPair(_triggerPairs, n.A, n.B)->Announced = true;
        } else if (n.Kind == NoticeKind::CollisionEnter) {
            FindPair(_solidPairs, n.A, n.B)->Announced = true;
        }
    };
    if (!stillPaired()) {
        return;
    }
    announce();
    const bool collision =
        n.Kind == NoticeKind::CollisionEnter || n.Kind == NoticeKind::CollisionExit;
    Collision forA, forB;
    if (collision) {
        forA = Collision{b, b->AttachedBody(), n.RelativeVelocity, n.Contacts};
        forB = Collision{a, a->AttachedBody(), -n.RelativeVelocity, n.Contacts};
        for (ContactPoint& p : forB.Contacts) {
            p.Normal = -p.Normal;
        }
    }
    DeliverTo(*a, *b, n.Kind, collision ? &forA : nullptr);
    if (stillPaired() && n.ColliderB.Get() != nullptr && n.ColliderA.Get() != nullptr) {
        DeliverTo(*b, *a, n.Kind, collision ? &forB : nullptr);
    }
}

void PhysicsWorld::DeliverTo(Collider& receiver, Collider& other, NoticeKind kind,
                             const Collision* collision) {
    auto send = [&](SceneObject& object) {
        if (object.IsDestroyRequested()) {
            return;  // objects on their way out hear nothing more
        }
        // A stay goes out every step of every pair: only to the components that override it
        // (the others' handler does nothing).
        const bool stay = kind == NoticeKind::TriggerStay;
        if (stay && !object.HearsTriggerStay()) {
            return;
        }
        const auto& components = object.Components();
        const size_t count = components.size();
        for (size_t i = 0; i < count && i < components.size(); ++i) {
            Component& c = *components[i];
            if (stay && (c.FramePhases() & TriggerStayNotice) == 0) {
                continue;
            }
            switch (kind) {
                case NoticeKind::TriggerEnter:
                    ComponentNotices::TriggerEnter(c, other);
                    break;
                case NoticeKind::TriggerStay:
                    ComponentNotices::TriggerStay(c, other);
                    break;
                case NoticeKind::TriggerExit:
                    ComponentNotices::TriggerExit(c, other);
                    break;
                case NoticeKind::CollisionEnter:
                    ComponentNotices::CollisionEnter(c, *collision);
                    break;
                case NoticeKind::CollisionExit:
                    ComponentNotices::CollisionExit(c, *collision);
                    break;
            }
        }
    };
    SceneObject& object = receiver.GetObject();
    ObjectRef<Rigidbody> body = receiver.AttachedBody();
    send(object);
    if (Rigidbody* rb = body.Get(); rb != nullptr && &rb->GetObject() != &object) {
        send(rb->GetObject());
    }
}

}  // namespace mr
