// The notices a component gets over its life: creation, enable and disable, first frame,
// destroy. Kept apart from the frame loop so the order rules are in one place.
#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "platform/core/EnabledListener.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace mr {

void World::ComponentAttached(Component& component) {
    if (_buildDepth > 0) {
        _buildComponents.push_back(&component);
        return;
    }
    NotifyCreated(component);
}

void World::NotifyCreated(Component& component) {
    if (component._destroyed || !component.GetObject().ActiveInHierarchy()) {
        return;  // an inactive object's components are created when it is first activated
    }
    if (!component._awakened) {
        Awaken(component);
    }
    if (component._enabled && !component._enableNotified && !component._destroyed &&
        component.GetObject().ActiveInHierarchy()) {
        EnableNotice(component);
    }
}

void World::Awaken(Component& component) {
    component._awakened = true;
    component._phases = component.FramePhases();
    if (!_drawn && component.LookOnly()) {
        component._phases &=
            static_cast<uint8_t>(~(FixedUpdatePhase | UpdatePhase | LateUpdatePhase));
    }
    component._phaseKey = {component.ExecutionOrder(), _nextNoticeSerial++};
    _newComponents.push_back(&component);
    Notify(component, "Awake", [&] { component.Awake(); });
}

void World::EnableNotice(Component& component) {
    component._enableNotified = true;
    if (!component._started) {
        _pendingStarts.emplace_back(&component);
    }
    JoinPhases(component);
    // Listening first, so OnEnable finds it in place; a listener's connect that disables the
    // component stops the rest.
    for (size_t i = 0; i < component._listeners.size() && component._enableNotified; ++i) {
        Notify(component, "OnEnable", [&] { component._listeners[i]->Start(); });
    }
    if (component._enableNotified) {
        Notify(component, "OnEnable", [&] { component.OnEnable(); });
    }
}

void World::DisableNotice(Component& component) {
    if (!component._enableNotified) {
        return;
    }
    component._enableNotified = false;
    LeavePhases(component);
    // Dropped before OnDisable, so an OnDisable that enables the component again starts over
    // from nothing.
    for (EnabledListener* listener : component._listeners) {
        listener->Stop();
    }
    Notify(component, "OnDisable", [&] { component.OnDisable(); });
}

void World::JoinPhases(Component& c) {
    if (c._inPhases || !c._started || !c._enableNotified || c._destroyed) {
        return;
    }
    c._inPhases = true;
    if (c._phases & FixedUpdatePhase) {
        _fixedUpdates.Add(c, c._phaseKey);
    }
    if (c._phases & UpdatePhase) {
        _updates.Add(c, c._phaseKey);
    }
    if (c._phases & LateUpdatePhase) {
        _lateUpdates.Add(c, c._phaseKey);
    }
}

void World::LeavePhases(Component& c) {
    if (!c._inPhases) {
        return;
    }
    c._inPhases = false;
    if (c._phases & FixedUpdatePhase) {
        _fixedUpdates.Remove(c._phaseKey);
    }
    if (c._phases & UpdatePhase) {
        _updates.Remove(c._phaseKey);
    }
    if (c._phases & LateUpdatePhase) {
        _lateUpdates.Remove(c._phaseKey);
    }
}

void World::ObjectActivationChanged(SceneObject& object, bool nowActive) {
    // Pre-order over the part of the tree whose state changed; children that are inactive
    // themselves were not active before and do not become active now.
    const size_t count = object._components.size();
    for (size_t i = 0; i < count && i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (c._destroyed) {
            continue;
        }
        if (nowActive) {
            if (object.ActiveInHierarchy()) {
                NotifyCreated(c);
            }
        } else {
            DisableNotice(c);
            _routines.StopAll(c);
        }
    }
    for (size_t i = 0; i < object._ownedChildren.size(); ++i) {
        SceneObject& child = *object._ownedChildren[i];
        if (child._activeSelf) {
            ObjectActivationChanged(child, nowActive);
        }
    }
}

void World::BeginBuild() {
    ++_buildDepth;
}

void World::EndBuild(bool runNotices) {
    if (--_buildDepth > 0) {
        return;
    }
    std::vector<Component*> built = std::move(_buildComponents);
    _buildComponents.clear();
    if (runNotices) {
        NotifyBatch(std::move(built));
    }
}

void World::NotifyBatch(std::vector<Component*> built) {
    // Creation then enable for each component, in hierarchy order, types with an earlier
    // execution order first.
    std::stable_sort(built.begin(), built.end(), [](Component* a, Component* b) {
        return a->ExecutionOrder() < b->ExecutionOrder();
    });
    std::vector<ObjectRef<Component>> refs(built.begin(), built.end());
    for (auto& ref : refs) {
        if (Component* c = ref.Get()) {
            NotifyCreated(*c);
        }
    }
}

void World::MergeNewComponents() {
    if (_newComponents.empty()) {
        return;
    }
    for (Component* c : _newComponents) {
        if (c->_destroyed) {
            continue;
        }
        int order = c->ExecutionOrder();
        auto at = std::upper_bound(_components.begin(), _components.end(), order,
                                   [](int o, Component* x) { return o < x->ExecutionOrder(); });
        _components.insert(at, c);
    }
    _newComponents.clear();
}

void World::RunPendingStarts() {
    // A Start may enable further components; they start in this pass too.
    while (!_pendingStarts.empty()) {
        std::vector<ObjectRef<Component>> batch = std::move(_pendingStarts);
        _pendingStarts.clear();
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (c == nullptr || c->_started || !c->IsActiveAndEnabled()) {
                continue;
            }
            c->_started = true;
            JoinPhases(*c);
            Notify(*c, "Start", [&] { c->Start(); });
        }
    }
    MergeNewComponents();
}

void World::Destroy(SceneObject* object, float delay) {
    if (object == nullptr) {
        return;
    }
    if (delay <= 0.0f) {
        object->_destroyRequested = true;
    }
    _pendingDestroys.push_back({object->GetHandle(), true, _time.NowPrecise() + delay});
}

void World::Destroy(Component* component, float delay) {
    if (component == nullptr) {
        return;
    }
    if (delay <= 0.0f) {
        component->_destroyRequested = true;
    }
    _pendingDestroys.push_back({component->GetHandle(), false, _time.NowPrecise() + delay});
}

void World::RunDestroys() {
    // A destroy notice may destroy further objects; they go in the same frame, a bounded
    // number of rounds deep (a handler that keeps destroying what it creates cannot hang us).
    constexpr int MaxRounds = 16;
    for (int round = 0; round < MaxRounds && !_pendingDestroys.empty(); ++round) {
        double now = _time.NowPrecise();
        std::vector<SceneObject*> objects;
        std::vector<Component*> components;
        std::vector<PendingDestroy> later;
        for (const PendingDestroy& d : _pendingDestroys) {
            Object* target = HandleTable::Resolve(d.Target);
            if (target == nullptr) {
                continue;
            }
            if (d.Due > now + 1e-9) {
                later.push_back(d);
                continue;
            }
            if (d.IsObject) {
                objects.push_back(static_cast<SceneObject*>(target));
            } else {
                components.push_back(static_cast<Component*>(target));
            }
        }
        _pendingDestroys = std::move(later);
        if (objects.empty() && components.empty()) {
            return;
        }
        DestroyNow(std::move(objects), std::move(components));
    }
}

namespace {

uint64_t Key(Handle h) {
    return (static_cast<uint64_t>(h.Generation) << 32) | h.Index;
}

}  // namespace

void World::DestroyNow(std::vector<SceneObject*> objects, std::vector<Component*> components) {
    // Drop objects inside another doomed object's tree (the ancestor takes them along) and
    // objects named twice.
    std::unordered_set<const SceneObject*> named(objects.begin(), objects.end());
    std::unordered_set<const SceneObject*> taken;
    std::vector<ObjectRef<SceneObject>> roots;
    for (SceneObject* o : objects) {
        bool inside = false;
        for (const Transform* p = o->GetTransform().Parent(); p != nullptr; p = p->Parent()) {
            if (named.count(&p->GetObject()) != 0) {
                inside = true;
                break;
            }
        }
        if (!inside && taken.insert(o).second) {
            roots.emplace_back(o);
        }
    }
    std::vector<ObjectRef<Component>> standalone(components.begin(), components.end());

    // Every component that goes: the doomed trees in hierarchy order, then the components
    // destroyed on their own. Collected afresh each time, because notice handlers may add
    // components or objects to a doomed tree.
    auto collect = [&] {
        std::vector<Component*> doomed;
        std::unordered_set<const Component*> seen;
        auto walk = [&](auto& self, SceneObject& o) -> void {
            o._destroyRequested = true;
            for (auto& c : o._components) {
                doomed.push_back(c.get());
                seen.insert(c.get());
            }
            for (auto& child : o._ownedChildren) {
                self(self, *child);
            }
        };
        for (auto& ref : roots) {
            if (SceneObject* o = ref.Get()) {
                walk(walk, *o);
            }
        }
        for (auto& ref : standalone) {
            if (Component* c = ref.Get(); c && seen.count(c) == 0) {
                doomed.push_back(c);
            }
        }
        return doomed;
    };

    // Disable notices first, then destroy notices, each in hierarchy order. Handlers may
    // touch other doomed objects; nothing is freed until every notice has run. Components
    // that handlers add to the doomed trees get their notices in a further round.
    constexpr int MaxRounds = 16;
    std::unordered_set<uint64_t> noticed;
    for (int round = 0; round < MaxRounds; ++round) {
        std::vector<ObjectRef<Component>> fresh;
        for (Component* c : collect()) {
            if (noticed.insert(Key(c->GetHandle())).second) {
                fresh.emplace_back(c);
            }
        }
        if (fresh.empty()) {
            break;
        }
        for (auto& ref : fresh) {
            if (Component* c = ref.Get(); c && !c->_destroyed) {
                DisableNotice(*c);
                _routines.StopAll(*c);
            }
        }
        for (auto& ref : fresh) {
            if (Component* c = ref.Get(); c && !c->_destroyed) {
                LeavePhases(*c);  // a disable handler may have enabled it again
                c->_destroyed = true;
                _scheduler.CancelAll(*c);
                _routines.StopAll(*c);
                if (c->_awakened) {
                    Notify(*c, "OnDestroy", [&] { c->OnDestroy(); });
                }
            }
        }
    }
    // Whatever is in the doomed trees now is freed, so no list may keep it (a component
    // added past the last round goes without notices).
    for (Component* c : collect()) {
        LeavePhases(*c);
        if (!c->_destroyed) {
            c->_destroyed = true;
            _scheduler.CancelAll(*c);
            _routines.StopAll(*c);
        }
    }
    auto gone = [](Component* c) { return c->_destroyed; };
    _components.erase(std::remove_if(_components.begin(), _components.end(), gone),
                      _components.end());
    _newComponents.erase(std::remove_if(_newComponents.begin(), _newComponents.end(), gone),
                         _newComponents.end());
    _buildComponents.erase(std::remove_if(_buildComponents.begin(), _buildComponents.end(), gone),
                           _buildComponents.end());

    // Roots of the scene leave in one pass (a scene load frees thousands), the others one by
    // one from their parents. The trees are freed when `freed` goes.
    std::vector<std::unique_ptr<SceneObject>> freed;
    std::unordered_set<const SceneObject*> doomedRoots;
    for (auto& ref : roots) {
        if (SceneObject* o = ref.Get(); o && o->Parent() != nullptr) {
            freed.push_back(DetachObject(*o));
        } else if (o != nullptr) {
            doomedRoots.insert(o);
        }
    }
    if (!doomedRoots.empty()) {
        for (auto& owner : _roots) {
            if (doomedRoots.count(owner.get()) != 0) {
                freed.push_back(std::move(owner));
            }
        }
        _roots.erase(std::remove(_roots.begin(), _roots.end(), nullptr), _roots.end());
    }
    freed.clear();
    for (auto& ref : standalone) {
        // Components destroyed on their own (their object lives on).
        if (Component* c = ref.Get()) {
            if (c->FramePhases() & TriggerStayNotice) {
                --c->_object->_stayListeners;
            }
            auto& list = c->_object->_components;
            list.erase(
                std::remove_if(list.begin(), list.end(),
                               [c](const std::unique_ptr<Component>& p) { return p.get() == c; }),
                list.end());
        }
    }
}

std::unique_ptr<SceneObject> World::DetachObject(SceneObject& object) {
    auto take = [&](std::vector<std::unique_ptr<SceneObject>>& owners) {
        auto it =
            std::find_if(owners.begin(), owners.end(),
                         [&](const std::unique_ptr<SceneObject>& p) { return p.get() == &object; });
        std::unique_ptr<SceneObject> owned = std::move(*it);
        owners.erase(it);
        return owned;
    };
    _transformChanges.ParentChanged(object._transform);
    Transform* parent = object._transform._parent;
    if (parent == nullptr) {
        return take(_roots);
    }
    auto& siblings = parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &object._transform));
    object._transform._parent = nullptr;
    return take(parent->GetObject()._ownedChildren);
}

void World::AdoptObject(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject& adopted = *object;
    _transformChanges.ParentChanged(adopted._transform);
    if (parent == nullptr) {
        _roots.push_back(std::move(object));
    } else {
        object->_transform._parent = &parent->_transform;
        parent->_transform._children.push_back(&object->_transform);
        parent->_ownedChildren.push_back(std::move(object));
    }
    adopted.RefreshActiveInHierarchy();
}

}  // namespace mr
