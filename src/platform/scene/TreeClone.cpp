/*
 * Copies an object tree in two steps: OfLiveTree flattens a live tree into Nodes and Parts, and
 * Build makes new objects and components from those lists. BuildInto creates the objects, attaches
 * the components and only then copies fields, noting each original with its copy in a CloneMap so
 * that references land inside the copy. Build wraps it to take down a half-made tree when
 * something throws.
 */
#include "platform/scene/TreeClone.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCopy.h"

namespace mr {
namespace {

// Originals to copies, objects and components alike; anything else maps to itself.
class CloneMap final : public CopyContext {
public:
    void Add(const Object& original, Object& copy) { _copies.emplace(&original, &copy); }

    SceneObject& MapObject(SceneObject& original) override {
        // The cast holds because BuildInto pairs objects only with objects and components only
        // with components.
        return static_cast<SceneObject&>(Map(original));
    }
    Component& MapComponent(Component& original) override {
        return static_cast<Component&>(Map(original));
    }

private:
    Object& Map(Object& original) {
        auto it = _copies.find(&original);
        return it == _copies.end() ? original : *it->second;
    }

    std::unordered_map<const Object*, Object*> _copies;
};

}  // namespace

TreeClone TreeClone::OfLiveTree(SceneObject& root) {
    TreeClone tree;
    auto walk = [&](auto& self, SceneObject& object, int parent) -> void {
        // Taken before the push, so it is this object's own index and its children's parent. A
        // root with children A and B, where A has a child C, gives the order root, A, C, B with
        // parents -1, 0, 1, 0.
        const int index = static_cast<int>(tree.Nodes.size());
        tree.Nodes.push_back({&object, parent});
        for (const auto& c : object.Components()) {
            if (!c->IsDestroyRequested()) {
                tree.Parts.push_back({index, c.get()});
            }
        }
        for (Transform* child : object.GetTransform().Children()) {
            // Skipping a child leaves out everything below it too; the root itself is not tested.
            if (!child->GetObject().IsDestroyRequested()) {
                self(self, child->GetObject(), index);
            }
        }
    };
    walk(walk, root, -1);
    return tree;
}

SceneObject* TreeClone::Build(World& world, SceneObject* parent) const {
    std::vector<SceneObject*> copies;
    try {
        return BuildInto(world, parent, copies);
    } catch (...) {
        // Empty when not even the root was created, and then there is nothing to undo.
        if (!copies.empty()) {
            copies.front()->SetActive(false);  // out of look-ups; freed at the end of the frame
            world.Destroy(copies.front());
        }
        throw;
    }
}

SceneObject* TreeClone::BuildInto(World& world, SceneObject* parent,
                                  std::vector<SceneObject*>& copies) const {
    CloneMap map;
    copies.reserve(Nodes.size());
    for (const Node& node : Nodes) {
        SceneObject& original = *node.Object;
        // copies runs parallel to Nodes, so a parent listed after its child would be read past the
        // end here.
        SceneObject* copy =
            world.CreateObject(original.Name(), node.Parent < 0 ? parent : copies[node.Parent]);
        copy->GetTransform().CopyLocalPose(original.GetTransform());
        copy->SetLayer(original.Layer());
        copy->SetActive(original.ActiveSelf());
        copies.push_back(copy);
        map.Add(original, *copy);
    }
    std::vector<Component*> made;
    made.reserve(Parts.size());
    for (const Part& part : Parts) {
        const Component& original = *part.Source;
        std::unique_ptr<Component> component = TypeRegistry::Create(original.TypeName());
        if (!component) {
            throw std::invalid_argument("object \"" + copies[part.Node]->Path() +
                                        "\": unknown component type \"" +
                                        std::string(original.TypeName()) + "\"");
        }
        Component* added = copies[part.Node]->AddComponent(std::move(component));
        added->SetEnabled(original.Enabled());  // no notice while building
        made.push_back(added);
        map.Add(original, *added);
    }
    // Fields last, once every copy exists for references to point at.
    for (size_t i = 0; i < Parts.size(); ++i) {
        // made[i] is the copy of Parts[i], as both grow in the same order.
        CopyFields(*Parts[i].Source, *made[i], map);
    }
    return copies.front();
}

}  // namespace mr
