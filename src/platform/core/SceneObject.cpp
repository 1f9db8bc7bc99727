/*
 * Keeps an object's place in the tree, its activity, its layer and its components. Activity is
 * cached: a change of the own flag is combined with the parent's cached value and pushed down the
 * owned children, so reading it needs no walk up the tree. Attaching a component and changing the
 * parent both go through the world, and activation changes are reported to it only while no build
 * is in progress.
 */
#include "platform/core/SceneObject.h"

#include <stdexcept>
#include <string>

#include "platform/core/World.h"

namespace mr {

SceneObject::SceneObject(World& world, std::string name)
    : _world(world), _name(std::move(name)), _transform(*this) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    // Built from the object upwards, each ancestor's name put in front: "C", then "B/C", then
    // "A/B/C".
    std::string path = _name;
    for (const Transform* p = _transform.Parent(); p != nullptr; p = p->Parent()) {
        path = p->GetObject().Name() + "/" + path;
    }
    return path;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        throw std::out_of_range("layer must be 0 to 31: " + std::to_string(layer));
    }
    _layer = layer;
}

void SceneObject::RefreshActiveInHierarchy() {
    const SceneObject* parent = Parent();
    // The parent's cached value stands for all ancestors, so an object must be refreshed before
    // its children.
    _activeInHierarchy = _activeSelf && (parent == nullptr || parent->_activeInHierarchy);
    for (auto& child : _ownedChildren) {
        child->RefreshActiveInHierarchy();
    }
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    // Under an inactive parent the own flag can flip without changing the combined activity; no
    // notice is due then.
    bool before = ActiveInHierarchy();
    _activeSelf = active;
    RefreshActiveInHierarchy();
    bool after = ActiveInHierarchy();
    if (before != after && _world._buildDepth == 0) {
        _world.ObjectActivationChanged(*this, after);
    }
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    // Taken before the move below empties the pointer; the component itself stays where it is on
    // the heap.
    Component& ref = *component;
    if (ref.FramePhases() & TriggerStayNotice) {
        ++_stayListeners;
    }
    _components.push_back(std::move(component));
    _world.ComponentAttached(ref);
}

SceneObject* SceneObject::Parent() const {
    return _transform.Parent() ? &_transform.Parent()->GetObject() : nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == Parent()) {
        return;
    }
    if (parent != nullptr && parent->GetTransform().IsChildOf(_transform)) {
        throw std::invalid_argument("cannot parent \"" + _name + "\" under its own descendant");
    }
    // Read before detaching, since these values depend on the old parent.
    Vec3 position = _transform.Position();
    Quat rotation = _transform.Rotation();
    Vec3 scale = _transform.LossyScale();
    bool wasActive = ActiveInHierarchy();
    std::unique_ptr<SceneObject> self = _world.DetachObject(*this);
    _world.AdoptObject(std::move(self), parent);
    _transform.Changed();
    if (keepWorldPose) {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
        Vec3 parentScale = parent ? parent->GetTransform().LossyScale() : Vec3(1.0f);
        // Undoes the new parent's scale: a world scale of 6 under a parent scaled 2 becomes a
        // local 3.
        _transform.SetLocalScale(scale / parentScale);
    }
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive && _world._buildDepth == 0) {
        _world.ObjectActivationChanged(*this, nowActive);
    }
}

SceneObject* SceneObject::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& child : _ownedChildren) {
        // Only the first live match is followed: with two children "A", "A/B" gives null if just
        // the second has a B.
        if (child->Name() == first && !child->IsDestroyRequested()) {
            return slash == std::string_view::npos ? child.get()
                                                   : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

}  // namespace mr
