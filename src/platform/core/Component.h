#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/PhaseList.h"
#include "platform/serialization/FieldVisitor.h"

namespace mr {

class SceneObject;
class Transform;
class World;
class Routine;
class RoutineHandle;
class Collider;
class EnabledListener;
struct Collision;

// The named operations of a component, for scheduled calls and animation events.
class OperationTable {
public:
    void Add(std::string name, std::function<void()> call) {
        _entries.emplace_back(std::move(name), std::move(call));
    }
    const std::function<void()>* Find(std::string_view name) const;

private:
    std::vector<std::pair<std::string, std::function<void()>>> _entries;
};

// The base of every game component. A component belongs to one scene object for its whole
// life and is freed with it (or by `World::Destroy`). The engine calls the notifications
// below; each has an empty default.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& GetObject() const { return *_object; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    const std::string& Name() const;
    // The registered type name (scene files, error messages).
    virtual std::string_view TypeName() const = 0;
    // Lower runs earlier: creation, enable and every per-frame notice go in this order.
    virtual int ExecutionOrder() const { return 0; }
    // The fields set in scene files, copied by templates, in declaration order.
    virtual void Fields(FieldVisitor&) {}
    // Operations callable by name (scheduled calls, animation events).
    virtual void Operations(OperationTable&) {}
    // The repeating notices this type overrides (FramePhase bits); only those are sent.
    // MR_COMPONENT declares it; a type without it takes part in every phase.
    virtual uint8_t FramePhases() const { return AllFramePhases; }
    // True for a type whose per-frame notices only change what is drawn (poses of shapes,
    // glows) and that nothing in the game reads back: a world nobody draws leaves them out.
    virtual bool LookOnly() const { return false; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and past its creation notice.
    bool IsActiveAndEnabled() const;
    bool IsDestroyRequested() const { return _destroyRequested; }

    // Look-ups on the owning object (see SceneObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // The T on the owning object, for components that cannot work without it. Throws
    // std::logic_error naming this type, the object and T when the scene or template left it out.
    template <class T>
    T& RequireComponent() const;
    // The target of a scene-set reference (ObjectRef, shared_ptr or pointer) this component
    // cannot work without. Throws std::logic_error `<Type> on "<path>" has no <field>` when the
    // scene or template left it empty or its target is gone.
    template <class Ref>
    auto& Require(const Ref& ref, std::string_view field) const;
    // `<Type> on "<path>"` followed by `problem`: the form of every error a component reports,
    // so a message always names the type and the object to look at.
    std::string ErrorText(std::string_view problem) const;

    // Timed routines owned by this component; they end when its object is deactivated or
    // destroyed. The first step runs inside this call. Throws std::logic_error on an inactive
    // object or a destroyed component.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Calls the named operation after `delay` seconds (0: at the scheduler's next pass, never
    // inside this call). Cancelled when this component is destroyed. An unknown name throws
    // std::invalid_argument.
    void Invoke(std::string_view operation, float delay);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    bool IsInvoking(std::string_view operation) const;
    // Runs a named operation now; throws std::invalid_argument when there is none.
    void CallOperation(std::string_view operation);
    bool HasOperation(std::string_view operation);

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class SceneObject;
    friend class ComponentNotices;
    friend class EnabledListener;

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _awakened = false;
    bool _started = false;
    bool _enableNotified = false;  // OnEnable delivered and not yet undone by OnDisable
    bool _destroyRequested = false;
    bool _destroyed = false;
    // In the world's phase lists: started, enable notice delivered, not destroyed.
    bool _inPhases = false;
    uint8_t _phases = 0;       // FramePhases(), read at creation
    PhaseList::Key _phaseKey;  // execution order and creation notice serial, set at creation
    // Members that listen while this component is enabled (they register themselves).
    std::vector<EnabledListener*> _listeners;
};

// The FramePhase bits of a component type: the per-frame notices it (or a base between it and
// Component) overrides. Pointers to the three members name their declaring class.
template <class FixedUpdate, class Update, class LateUpdate, class TriggerStay>
constexpr uint8_t OverriddenFramePhases() {
    using Inherited = void (Component::*)();
    return (std::is_same_v<FixedUpdate, Inherited> ? 0 : FixedUpdatePhase) |
           (std::is_same_v<Update, Inherited> ? 0 : UpdatePhase) |
           (std::is_same_v<LateUpdate, Inherited> ? 0 : LateUpdatePhase) |
           (std::is_same_v<TriggerStay, void (Component::*)(Collider&)> ? 0 : TriggerStayNotice);
}

template <class Ref>
auto& Component::Require(const Ref& ref, std::string_view field) const {
    auto* target = [&ref] {
        if constexpr (requires { ref.Get(); }) {
            return ref.Get();
        } else if constexpr (requires { ref.get(); }) {
            return ref.get();
        } else {
            return ref;
        }
    }();
    if (target == nullptr) {
        throw std::logic_error(ErrorText(std::string(" has no ").append(field)));
    }
    return *target;
}

}  // namespace mr

// Declares the registered type name of a component class (inside the class body).
#define MR_COMPONENT(Type)                                                                        \
public:                                                                                           \
    static constexpr std::string_view StaticTypeName = #Type;                                     \
    std::string_view TypeName() const override {                                                  \
        return #Type;                                                                             \
    }                                                                                             \
    uint8_t FramePhases() const override {                                                        \
        return ::mr::OverriddenFramePhases<decltype(&Type::FixedUpdate), decltype(&Type::Update), \
                                           decltype(&Type::LateUpdate),                           \
                                           decltype(&Type::OnTriggerStay)>();                     \
    }                                                                                             \
                                                                                                  \
private:
