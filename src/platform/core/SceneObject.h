#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace mr {

class World;

namespace detail {

// `component` as a T, or null: what dynamic_cast<T*> answers, remembered per dynamic type of
// component (the answer, and where the T sits in the object, depend on that type alone), so
// the lookups of components by type that every frame makes cost a table look-up instead of a
// walk over the type's bases with name comparisons. Per thread: worlds may run in several.
template <class T>
T* AsComponent(Component* component) {
    if constexpr (std::is_same_v<T, Component>) {
        return component;
    } else {
        constexpr std::ptrdiff_t NotA = std::numeric_limits<std::ptrdiff_t>::min();
        thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        auto [at, first] = offsets.try_emplace(&typeid(*component), NotA);
        if (first) {
            if (T* typed = dynamic_cast<T*>(component)) {
                at->second = reinterpret_cast<char*>(typed) - reinterpret_cast<char*>(component);
            }
        }
        return at->second == NotA
                   ? nullptr
                   : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + at->second);
    }
}

}  // namespace detail

// An object of a scene: a name, an own active flag, a layer, a transform and its components
// in order. Objects are created and freed by their `World`; a parent owns its children.
class SceneObject final : public Object {
public:
    static constexpr std::string_view StaticTypeName = "SceneObject";
    static constexpr int LayerCount = 32;

    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    World& GetWorld() const { return _world; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the root down, joined by '/'.
    std::string Path() const;

    int Layer() const { return _layer; }
    // Throws std::out_of_range outside 0..31.
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Activating delivers creation notices still owed and enable notices; deactivating
    // delivers disable notices and ends the routines of every component below.
    void SetActive(bool active);

    bool IsDestroyRequested() const { return _destroyRequested; }

    // Adds a component. On an object active in the hierarchy it gets its creation and enable
    // notices at once (unless the object is part of a scene or template still being built).
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // Whether a component here overrides the trigger stay notice: physics sends stays only to
    // objects that hear them.
    bool HearsTriggerStay() const { return _stayListeners > 0; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (c->_destroyed) {
                continue;
            }
            if (T* t = detail::AsComponent<T>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : _components) {
            if (T* t = detail::AsComponent<T>(c.get()); t && !c->_destroyed) {
                found.push_back(t);
            }
        }
        return found;
    }
    // Depth first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (Transform* child : _transform.Children()) {
            if (T* t = child->GetObject().GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then its ancestors, nearest first.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t != nullptr; t = t->Parent()) {
            if (T* c = t->GetObject().GetComponent<T>()) {
                return c;
            }
        }
        return nullptr;
    }

    SceneObject* Parent() const;
    // Moves this object under `parent` (null: to the scene's roots), keeping its world pose
    // when `keepWorldPose`. Throws std::invalid_argument for a cycle.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    // The child with this name, or the descendant at a '/' separated path.
    SceneObject* Find(std::string_view path) const;

private:
    friend class World;

    void Attach(std::unique_ptr<Component> component);
    // Recomputes the cached activity of this object and its tree (after a change of its own
    // flag or of its parent); the frame loop asks for it several times per component.
    void RefreshActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        for (T* t : GetComponents<T>()) {
            found.push_back(t);
        }
        for (Transform* child : _transform.Children()) {
            child->GetObject().CollectInChildren(found, includeInactive);
        }
    }

    World& _world;
    std::string _name;
    Transform _transform;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;  // own flag and every ancestor's
    bool _destroyRequested = false;
    bool _keepAcrossScenes = false;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _ownedChildren;
    int _stayListeners = 0;  // components in _components that override the stay notice
};

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _object->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _object->GetComponentInParent<T>();
}
template <class T>
T& Component::RequireComponent() const {
    if (T* found = _object->GetComponent<T>()) {
        return *found;
    }
    throw std::logic_error(
        std::string(TypeName()) + " on \"" + _object->Path() + "\" needs " +
        (std::string_view("AEIOU").find(T::StaticTypeName.front()) == std::string_view::npos
             ? "a "
             : "an ") +
        std::string(T::StaticTypeName) + " on the same object");
}

}  // namespace mr
