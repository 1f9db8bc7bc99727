#pragma once

#include <vector>

namespace mr {

class World;
class SceneObject;
class Component;

// An object tree to be copied without JSON: a template's built tree (see Prototype) or a live
// tree. The objects come parents first; the components come in the order their copies are
// attached, which is the order of their creation notices.
struct TreeClone {
    struct Node {
        SceneObject* Object = nullptr;
        int Parent = -1;  // index into Nodes; -1 for the root
    };
    struct Part {
        int Node = 0;  // the object it is on
        Component* Source = nullptr;
    };
    std::vector<Node> Nodes;
    std::vector<Part> Parts;

    // A live tree as it is now. Objects and components about to be destroyed are left out, so
    // references to them stay references to the originals (and soon read as null).
    static TreeClone OfLiveTree(SceneObject& root);

    // Builds the copy under `parent` (null: a root of the scene) while `world` is building, so
    // no notice runs yet: objects with their names, active flags, layers and local poses,
    // components with their enabled flags and fields. References to anything copied point
    // into the copy, all others stay as they are. Throws std::invalid_argument for a component
    // whose type is not registered (made in code); the part built so far is then deactivated
    // and freed at the end of the frame.
    SceneObject* Build(World& world, SceneObject* parent) const;

private:
    SceneObject* BuildInto(World& world, SceneObject* parent,
                           std::vector<SceneObject*>& copies) const;
};

}  // namespace mr
