#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/ObjectRef.h"
#include "platform/serialization/JsonFloat.h"

namespace mr {

class World;
class SceneObject;
class Component;
class Template;
struct TreeClone;

// A scene file, template or object copy that cannot be built. The message names the file,
// the object path and the field.
class SceneFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds object trees from the object form of scene files:
//   {"name": "Road", "active": true, "layer": 0,
//    "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//    "components": [{"type": "RoadSegment", "enabled": true, "_field": value, ...}],
//    "children": [ ...objects... ]}
// or a template instance, `{"template": "Coin", ...}` (a clone of the template's prototype),
// where name, active, layer, position,
// rotation and scale replace the template root's, "children" are added to it and
// "overrides": [{"object": "Body", "type": "Gate", "_field": value}] set component fields
// ("object" is a path below the instance root, "" for the root itself).
// An override without "type" sets the object's own "position", "rotation", "scale", "layer"
// or "active" instead.
// A scene file is {"objects": [...roots...], "overrides": [...]} or, built in a shell,
//   {"shell": "LevelShell", "overrides": [...], "roads": [...roots...], "track": [...]}:
// the shell, data/shells/<name>.json, is {"objects": [...]} whose roots are the scene's
// shared objects, with slots {"slot": "roads"} among them; the scene's array of each slot's
// name stands in its place, so the scene's roots are built in the shell's order and keep the
// paths they would have in one file. A slot the scene leaves out is empty; a member of the
// scene that is no slot of its shell is an error. The scene's "overrides" come after all its
// roots are built and address any object by its path from the roots ("Player/MainCamera");
// a field they set replaces what the shell (or the object itself) gave, which is never read.
// Errors name the file the faulty part is written in: the shell's file for its objects, the
// scene's file for its own objects and overrides.
// References are object paths: in a scene file from the scene's roots ("Level/Road1"), in a
// shell the same (the scene's own roots included), in a template from its root ("." for the
// root, "Body/Head" below it).
// Objects are built first, then every field is read, so references may point forward. No
// notice runs until the whole tree is built; a failure frees what was built and throws.
class SceneBuilder {
public:
    explicit SceneBuilder(World& world) : _world(world) {}

    struct Built {
        std::vector<ObjectRef<SceneObject>> Roots;
        // The new components, in hierarchy order, still owed their creation notices.
        std::vector<ObjectRef<Component>> Components;
    };

    // Builds the objects of a scene file without notices; `Finish` delivers them. In between
    // the world is not building, so the old scene can be destroyed with its usual notices.
    Built BuildSceneFile(const std::filesystem::path& file);
    void Finish(Built& built);

    // A copy of a template (a clone of its prototype, built on first use) or of a live tree,
    // with its creation notices.
    SceneObject* Instantiate(const Template& source, SceneObject* parent);
    SceneObject* Copy(SceneObject& original, SceneObject* parent);

    // Builds one object tree as a root without any notice: a template's prototype. `attached`
    // gets its components in the order they were attached, the depths the deepest template
    // and object nesting reached (the limits count them). A failure frees what was built.
    SceneObject* BuildWithoutNotices(const Json& node, const std::string& file,
                                     std::vector<Component*>& attached, int& templateDepth,
                                     int& objectDepth);

private:
    SceneObject* BuildOne(const Json& node, SceneObject* parent, const std::string& file);
    SceneObject* Clone(const TreeClone& tree, SceneObject* parent, const std::string& file);

    World& _world;
};

}  // namespace mr
