/*
 * Turns the JSON of scene files and templates into objects of a World in two passes. Build::Node
 * walks the JSON, creates the objects, sets their own properties at once and queues component
 * fields as FieldJobs; LoadFieldsOfAll then works through that queue. In between, a scene file's
 * overrides may add jobs and take fields out of earlier ones. The SceneBuilder methods at the end
 * wrap this in BeginBuild and EndBuild, clean up after an exception and decide whether creation
 * notices go out. Instantiating a sound template or copying a live tree skips the JSON and builds
 * from a TreeClone.
 */
#include "platform/scene/SceneBuilder.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/math/WorldLimits.h"
#include "platform/scene/Prototype.h"
#include "platform/scene/SceneShell.h"
#include "platform/scene/Template.h"
#include "platform/scene/TreeClone.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/serialization/JsonFields.h"
#include "platform/serialization/JsonText.h"

namespace mr {
namespace {

// Counts steps from one template into another, not levels of children. A depth of 32 is still
// accepted and 33 fails, which is also what ends a template that contains itself.
constexpr int MaxTemplateDepth = 32;
// Objects below objects, templates included: the builder recurses once per level. (One
// file's JSON depth limit allows about 60; templates inside templates go further.)
constexpr int MaxObjectDepth = 100;

// Inside a catch block: a SceneFileError passes as it is; any other error (a JSON type or
// range error, a component's own check) is thrown again as a SceneFileError naming the file.
[[noreturn]] void RethrowNamingFile(const std::string& file) {
    try {
        // Throws the caught exception again so that the handlers below can sort it by type. With
        // no exception in flight this statement would end the program, so the function may only be
        // called from a catch block.
        throw;
    } catch (const SceneFileError&) {
        // SceneFileError derives from std::runtime_error, so this handler has to stand before the
        // one for std::exception; otherwise the file would be named twice in the message.
        throw;
    } catch (const Json::exception& e) {
        throw SceneFileError(file + ": " + PlainJsonReason(e));
    } catch (const std::exception& e) {
        throw SceneFileError(file + ": " + e.what());
    }
}

// Where the references of a piece of JSON are resolved from.
struct Base {
    SceneObject* Root = nullptr;                       // template or copy root; null: the scene
    const std::vector<SceneObject*>* Scene = nullptr;  // the scene's new roots
};

// The reading of one component's fields, put off until all objects exist. One component can have
// several jobs, its own entry first and overrides after it, and they run in the order they were
// queued.
struct FieldJob {
    ObjectRef<Component> Target;
    Json Fields;
    Base From;
    std::string File;
};

// Finds the object a path in a field refers to. Root takes precedence over Scene; with neither
// set, no path can be found and every string reference ends in the error.
class Resolver final : public LoadContext {
public:
    explicit Resolver(const Base& base) : _base(base) {}

    SceneObject* ResolveObject(const Json& reference) override {
        // Anything but a string is refused here, JSON null included.
        if (!reference.is_string()) {
            throw FieldError(std::string("expected an object path, got ") + reference.type_name());
        }
        std::string path = reference.get<std::string>();
        SceneObject* found = nullptr;
        if (_base.Root != nullptr) {
            found = path == "." ? _base.Root : _base.Root->Find(path);
        } else if (_base.Scene != nullptr) {
            // For "Level/Road1" the slash is at 5, so the root "Level" is looked up and "Road1" is
            // sought below it. Without a slash, find gives npos, substr returns the whole path and
            // the root itself is the answer.
            size_t slash = path.find('/');
            std::string first = path.substr(0, slash);
            for (SceneObject* root : *_base.Scene) {
                if (root->Name() == first) {
                    found = slash == std::string::npos ? root : root->Find(path.substr(slash + 1));
                    // The first root of that name decides: if the rest of the path is not below
                    // it, later roots of the same name are not tried.
                    break;
                }
            }
        }
        if (found == nullptr) {
            throw FieldError("no object at path \"" + path + "\"");
        }
        return found;
    }

private:
    Base _base;
};

// All members an object in the JSON may have. Node checks against this list, so a misspelt member
// is an error instead of being silently ignored; a new member must be added here as well as read.
const char* const NodeKeys[] = {"name",  "active",     "layer",    "position", "rotation",
                                "scale", "components", "children", "template", "overrides"};
// What an override without a component type may set ("object" names its target).
const char* const OverridableProperties[] = {"object", "position", "rotation",
                                             "scale",  "layer",    "active"};

// The state of one build. Nodes come first, then the scene's overrides, which look up finished
// roots, and LoadFieldsOfAll last, when no more objects or jobs are added.
class Build {
public:
    Build(World& world, std::string file) : _world(world), _file(std::move(file)) {}

    // With a null object, as for a faulty scene root, the message holds only the file and the
    // reason.
    [[noreturn]] void Fail(const SceneObject* object, const std::string& what) const {
        std::string where = object ? "object \"" + object->Path() + "\": " : "";
        throw SceneFileError(_file + ": " + where + what);
    }

    // Builds one object with everything below it and returns it. An empty `base` marks the root of
    // a template or a single tree: the new object then becomes the base for itself and its
    // children. `file` is stored in the field jobs for errors found later, while `depth` grows
    // only when a template is entered.
    SceneObject* Node(const Json& node, SceneObject* parent, Base base, const std::string& file,
                      int depth) {
        if (!node.is_object()) {
            Fail(parent, "an object must be a JSON object");
        }
        if (depth > MaxTemplateDepth) {
            Fail(parent, "templates nested too deep (a template that contains itself?)");
        }
        _deepestTemplate = std::max(_deepestTemplate, depth);
        // Members are checked before the object is created, so an error can only give the parent's
        // path; the node's own name is added to the text when it has one.
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (std::find(std::begin(NodeKeys), std::end(NodeKeys), it.key()) ==
                std::end(NodeKeys)) {
                Fail(parent, "unknown member \"" + it.key() + "\"" +
                                 (node.contains("name") && node["name"].is_string()
                                      ? " in object \"" + node["name"].get<std::string>() + "\""
                                      : ""));
            }
        }
        SceneObject* object = nullptr;
        if (node.contains("template")) {
            if (!node["template"].is_string()) {
                Fail(parent, "\"template\" must be a template name");
            }
            std::shared_ptr<const Template> source;
            try {
                source = Template::Load(node["template"].get<std::string>());
            } catch (const std::exception& e) {
                Fail(parent, e.what());
            }
            // Errors raised while the template is being built must name the template's file. The
            // outer name is put back afterwards, because the instance's own members are written in
            // the outer file.
            std::string outerFile = _file;
            _file = source->File().string();
            // Entering a template counts as a level of its own, just as a "children" array does,
            // since each costs one more recursive call.
            if (++_objectDepth > MaxObjectDepth) {
                Fail(parent, "objects nested deeper than " + std::to_string(MaxObjectDepth) +
                                 " levels of templates and \"children\"");
            }
            _deepestObjects = std::max(_deepestObjects, _objectDepth);
            // A template that builds is cloned from its prototype. One that does not, or would
            // pass the nesting limits here, is read from its JSON, which reports its error.
            const Prototype* prototype = Prototype::Of(*source);
            // The prototype's depths are added to where this instance stands. At depth 30, a
            // prototype whose own template depth is 2 would reach 30 + 1 + 2 = 33, over the limit
            // of 32, so it is not cloned.
            if (prototype != nullptr &&
                depth + 1 + prototype->TemplateDepth() <= MaxTemplateDepth &&
                _objectDepth + prototype->ObjectDepth() <= MaxObjectDepth) {
                object = prototype->Tree().Build(_world, parent);
                // The clone does not pass through Node, so its root has to be recorded here. In
                // the other branch the nested Node call does that itself.
                if (_first == nullptr) {
                    _first = object;
                }
                if (parent == nullptr) {
                    _roots.push_back(object);
                }
                _deepestTemplate =
                    std::max(_deepestTemplate, depth + 1 + prototype->TemplateDepth());
                _deepestObjects =
                    std::max(_deepestObjects, _objectDepth + prototype->ObjectDepth());
            } else {
                // The empty base keeps the template's references inside the template: its root
                // becomes their starting point, whatever base the instance itself has.
                object = Node(source->Root(), parent, Base{nullptr, nullptr}, _file, depth + 1);
            }
            --_objectDepth;
            _file = outerFile;
            if (base.Root == nullptr && base.Scene == nullptr) {
                // A template whose root is an instance of another: its references still
                // start at its own root.
                base.Root = object;
            }
        } else {
            std::string name = "Object";
            if (node.contains("name")) {
                if (!node["name"].is_string()) {
                    Fail(parent, "\"name\" must be a string");
                }
                name = node["name"].get<std::string>();
            }
            object = _world.CreateObject(name, parent);
            // The first object created is the top of the tree, also when it hangs below an
            // existing parent. BuildOne needs it to remove a partly built tree.
            if (_first == nullptr) {
                _first = object;
            }
            if (parent == nullptr) {
                _roots.push_back(object);
            }
            if (base.Root == nullptr && base.Scene == nullptr) {
                base.Root = object;  // a template's references start at its own root
            }
        }
        // From here on an instance and a plain object are treated alike. Properties written in the
        // node come after the template's and so replace them, and components are added to those
        // the template brought along.
        ObjectProperties(node, *object);
        Components(node, *object, base, file);
        if (node.contains("children")) {
            if (!node["children"].is_array()) {
                Fail(object, "\"children\" must be an array");
            }
            // Raised once for the whole array, so siblings share a level and only nesting adds up.
            if (++_objectDepth > MaxObjectDepth) {
                Fail(object, "objects nested deeper than " + std::to_string(MaxObjectDepth) +
                                 " levels of \"children\"");
            }
            _deepestObjects = std::max(_deepestObjects, _objectDepth);
            for (const Json& child : node["children"]) {
                // Children keep the base, file and template depth of this node, because they are
                // written in the same JSON.
                Node(child, object, base, file, depth);
            }
            --_objectDepth;
        }
        // Overrides come after the children, so their paths can reach objects just added, and
        // their jobs are queued behind the jobs of the components they change.
        if (node.contains("overrides")) {
            Overrides(node["overrides"], *object, base, file);
        }
        return object;
    }

    // Sets the properties an object has without any component. A member missing from `node` leaves
    // the object's present value alone, which lets instances and overrides change just a part.
    // These values are applied at once and not queued, as none of them refers to another object.
    void ObjectProperties(const Json& node, SceneObject& object) {
        // The codecs ask for a LoadContext. With an empty base it finds no objects, and vectors,
        // numbers and flags need none.
        Resolver plain(Base{});
        // Returns false when the member is absent and leaves `value` as it was; a value that
        // cannot be read does not return but fails with the object's path. Callers therefore use
        // `value` only after true, or after checking that the member exists.
        auto read = [&](const char* key, auto& value) {
            if (!node.contains(key)) {
                return false;
            }
            try {
                using V = std::remove_reference_t<decltype(value)>;
                FieldCodec<V>::Load(node[key], value, plain);
            } catch (const FieldError& e) {
                Fail(&object, std::string("field ") + key + ": " + e.what());
            }
            return true;
        };
        // A plain object already got this name when it was created; for a template instance this
        // is where the template root is renamed. Overrides cannot get here with a name, because
        // OverridableProperties does not list it.
        if (node.contains("name")) {
            if (!node["name"].is_string()) {
                Fail(&object, "\"name\" must be a string");
            }
            object.SetName(node["name"].get<std::string>());
        }
        // Positions and scales stay within what the physics can hold (WorldLimits.h).
        auto bounded = [&](const char* key, Vec3& value, float limit) {
            if (!read(key, value)) {
                return false;
            }
            try {
                // The range is symmetric around zero, so for scales it also covers mirrored,
                // negative values.
                FieldRangeCheck<Vec3>::Check(value, {-limit, limit});
            } catch (const FieldError& e) {
                Fail(&object, std::string("field ") + key + ": " + e.what());
            }
            return true;
        };
        Vec3 v;
        if (bounded("position", v, limits::MaxCoordinate)) {
            object.GetTransform().SetLocalPosition(v);
        }
        if (node.contains("rotation")) {
            const Json& r = node["rotation"];
            // Four numbers are a quaternion, anything else is read as Euler angles. Quat takes w
            // first while the file's vector has it last: x, y, z, w of 0, 0, 0, 1 becomes Quat(1,
            // 0, 0, 0), which is no rotation.
            if (r.is_array() && r.size() == 4) {
                Vec4 q;
                read("rotation", q);
                object.GetTransform().SetLocalRotation(Quat(q.w, q.x, q.y, q.z));
            } else {
                read("rotation", v);
                object.GetTransform().SetLocalRotation(Rotation::FromEuler(v));
            }
        }
        if (bounded("scale", v, limits::MaxScale)) {
            object.GetTransform().SetLocalScale(v);
        }
        int layer = 0;
        if (read("layer", layer)) {
            // Checked before SetLayer is called. The message spells out the range, so it has to be
            // changed together with SceneObject::LayerCount.
            if (layer < 0 || layer >= SceneObject::LayerCount) {
                Fail(&object, "field layer: must be 0 to 31");
            }
            object.SetLayer(layer);
        }
        bool active = true;
        if (read("active", active)) {
            object.SetActive(active);
        }
    }

    // Attaches the components listed in `node` and queues their fields. Nothing is read from the
    // fields yet except "enabled", since a reference may name an object that does not exist so
    // far.
    void Components(const Json& node, SceneObject& object, const Base& base,
                    const std::string& file) {
        if (!node.contains("components")) {
            return;
        }
        if (!node["components"].is_array()) {
            Fail(&object, "\"components\" must be an array");
        }
        for (const Json& entry : node["components"]) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                Fail(&object, "each component needs a string member \"type\"");
            }
            std::string type = entry["type"].get<std::string>();
            // The registry answers an unknown type name with null, which is turned into an error
            // before anything is attached.
            std::unique_ptr<Component> component = TypeRegistry::Create(type);
            if (!component) {
                Fail(&object, "unknown component type \"" + type + "\"");
            }
            // A copy, because members are taken out of it and the job keeps it, while the source
            // JSON is const and may belong to a template that is used again.
            Json fields = entry;
            fields.erase("type");
            // The object owns the component from here on; `added` is only a pointer to it.
            Component* added = object.AddComponent(std::move(component));
            if (fields.contains("enabled")) {
                if (!fields["enabled"].is_boolean()) {
                    Fail(&object, "field " + type + ".enabled: expected true or false");
                }
                added->SetEnabled(fields["enabled"].get<bool>());  // no notice while building
                // "enabled" has been dealt with here and is no field of the component's own, so it
                // must not reach LoadFields.
                fields.erase("enabled");
            }
            _jobs.push_back({added, std::move(fields), base, file});
        }
    }

    // Checks the form of an override and returns its path. A missing "object" gives an empty path,
    // which Overrides takes as the instance itself. `at` is used only for the error text and may
    // be null.
    std::string OverridePath(const Json& entry, const SceneObject* at) const {
        if (!entry.is_object()) {
            Fail(at, "each override must be a JSON object");
        }
        if (entry.contains("object") && !entry["object"].is_string()) {
            Fail(at, "override: \"object\" must be a path string");
        }
        return entry.value("object", "");
    }

    // Follows the same rule as Resolver, so overrides and references address objects alike.
    // "Player/MainCamera" has its slash at 6: the first root named "Player" is taken and
    // "MainCamera" is looked up below it. Null means not found.
    SceneObject* FindFromRoots(const std::string& path) const {
        size_t slash = path.find('/');
        std::string first = path.substr(0, slash);
        for (SceneObject* root : _roots) {
            if (root->Name() == first) {
                return slash == std::string::npos ? root : root->Find(path.substr(slash + 1));
            }
        }
        return nullptr;
    }

    // One override: with "type", fields of that component of `target`; without, the object's
    // own position, rotation, scale, layer or active flag. A replacing override's fields are
    // taken out of what was read for the component before, so the old value is never read (a
    // shell's reference to an object the scene names otherwise need not exist).
    void Override(const Json& entry, SceneObject& target, const Base& base, const std::string& file,
                  bool replacing = false) {
        if (!entry.contains("type")) {
            for (auto it = entry.begin(); it != entry.end(); ++it) {
                if (std::find(std::begin(OverridableProperties), std::end(OverridableProperties),
                              it.key()) == std::end(OverridableProperties)) {
                    Fail(&target, "override: unknown member \"" + it.key() +
                                      "\" (an override without \"type\" sets position, "
                                      "rotation, scale, layer or active)");
                }
            }
            ObjectProperties(entry, target);
            return;
        }
        if (!entry["type"].is_string()) {
            Fail(&target, "override: \"type\" must be a component type name");
        }
        std::string type = entry["type"].get<std::string>();
        Component* component = nullptr;
        // When an object has several components of the same type, the first one is meant; the
        // others cannot be addressed by an override.
        for (const auto& c : target.Components()) {
            if (c->TypeName() == type) {
                component = c.get();
                break;
            }
        }
        if (component == nullptr) {
            Fail(&target, "override: no component \"" + type + "\"");
        }
        Json fields = entry;
        fields.erase("type");
        // "type" and "object" only say where the override goes. What remains are fields, and these
        // keys must not be taken for such.
        fields.erase("object");
        if (replacing) {
            // All jobs are searched, since the component's own entry and earlier overrides may
            // both have queued fields for it. If a job holds a and b and this override sets a, the
            // old job keeps only b. Fields of a cloned template are not in the queue: they were
            // loaded when its prototype was built.
            for (FieldJob& earlier : _jobs) {
                if (earlier.Target.Get() == component) {
                    for (auto it = fields.begin(); it != fields.end(); ++it) {
                        earlier.Fields.erase(it.key());
                    }
                }
            }
        }
        _jobs.push_back({component, std::move(fields), base, file});
    }

    // The overrides of a template instance, with paths that start below its root. They do not
    // replace earlier jobs: both the old value and the new one are read, the new one later.
    void Overrides(const Json& overrides, SceneObject& instance, const Base& base,
                   const std::string& file) {
        if (!overrides.is_array()) {
            Fail(&instance, "\"overrides\" must be an array");
        }
        for (const Json& entry : overrides) {
            std::string path = OverridePath(entry, &instance);
            SceneObject* target = path.empty() ? &instance : instance.Find(path);
            if (target == nullptr) {
                Fail(&instance, "override: no object \"" + path + "\" in the template");
            }
            Override(entry, *target, base, file);
        }
    }

    // The overrides of a scene file, after all its roots are built: "object" is a path from
    // the scene's roots, into the shell's objects and the scene's own alike.
    void SceneOverrides(const Json& overrides, const std::string& file) {
        _file = file;
        for (const Json& entry : overrides) {
            std::string path = OverridePath(entry, nullptr);
            SceneObject* target = FindFromRoots(path);
            if (target == nullptr) {
                throw SceneFileError(_file + ": object \"" + path +
                                     "\": override: no such object in the scene");
            }
            Base scene;
            // A pointer to the list is enough for references to start at the scene's roots.
            scene.Scene = &_roots;
            Override(entry, *target, scene, file, true);
        }
    }

    // Builds one root object of a scene, whose errors name `file`.
    void SceneRoot(const Json& node, const std::string& file) {
        _file = file;
        Base scene;
        // The pointer sees roots added later too, so a reference can name a root that is built
        // after this one. A set Scene also stops Node from making this object the base of its own
        // references.
        scene.Scene = &_roots;
        Node(node, nullptr, scene, file, 0);
    }

    // The second pass, run once after all objects and overrides are in place. It stops at the
    // first error and leaves the clean-up to the caller.
    void LoadFieldsOfAll() {
        for (FieldJob& job : _jobs) {
            Component* c = job.Target.Get();
            Base from = job.From;
            // Jobs from a template or a single tree carry their root; the rest belong to a scene
            // and start at its roots.
            if (from.Root == nullptr) {
                from.Scene = &_roots;
            }
            Resolver resolver(from);
            try {
                LoadFields(*c, job.Fields, resolver);
            } catch (const LocatedFieldError& e) {
                // The job's own file is named, because _file only follows the first pass and no
                // longer tells where these fields were written.
                throw SceneFileError(job.File + ": object \"" + c->GetObject().Path() +
                                     "\": field " + std::string(c->TypeName()) + "." + e.Path +
                                     ": " + e.Reason);
            } catch (const std::exception& e) {
                // A component's own checks in its field declarations.
                throw SceneFileError(job.File + ": object \"" + c->GetObject().Path() +
                                     "\": " + std::string(c->TypeName()) + ": " + e.what());
            }
        }
    }

    const std::vector<SceneObject*>& Roots() const { return _roots; }
    SceneObject* First() const { return _first; }
    int DeepestTemplate() const { return _deepestTemplate; }
    int DeepestObjects() const { return _deepestObjects; }

private:
    World& _world;
    // The file named by Fail. It changes while templates are entered and left, and with each root
    // of a scene.
    std::string _file;
    SceneObject* _first = nullptr;
    // The nesting at the present point of the recursion. Each increase in Node is matched by a
    // decrease on the normal way out; after an exception the whole Build is given up.
    int _objectDepth = 0;
    // The deepest template and object nesting this build reached (a prototype keeps them).
    int _deepestTemplate = 0;
    int _deepestObjects = 0;
    // Objects without a parent, in the order they were built. This list stays empty when the tree
    // hangs below an existing object.
    std::vector<SceneObject*> _roots;
    // Pending fields in the order they are to be loaded; a later job for the same field has the
    // last word.
    std::vector<FieldJob> _jobs;
};

}  // namespace

SceneBuilder::Built SceneBuilder::BuildSceneFile(const std::filesystem::path& file) {
    // The layout made below points into this JSON, so it has to live until all roots and overrides
    // are done.
    Json json;
    try {
        json = ReadJsonFile(file, "scene file");
    } catch (const std::runtime_error& e) {
        // Nothing has been built yet and BeginBuild has not been called, so there is nothing to
        // undo here.
        throw SceneFileError(e.what());
    }
    _world.BeginBuild();
    // The world's list may already hold components of a build around this one. Only those from
    // this position on belong to the scene.
    const size_t mark = _world._buildComponents.size();
    Build build(_world, file.string());
    try {
        SceneLayout layout = SceneLayout::Of(json, file.string());
        for (const SceneLayout::Root& root : layout.Roots()) {
            build.SceneRoot(*root.Node, root.File);
        }
        if (layout.Overrides() != nullptr) {
            build.SceneOverrides(*layout.Overrides(), file.string());
        }
        build.LoadFieldsOfAll();
    } catch (...) {
        // The roots are freed while the build is still open, and EndBuild must follow on this path
        // too, as each BeginBuild needs its counterpart.
        _world.DestroyNow(std::vector<SceneObject*>(build.Roots()), {});
        _world.EndBuild(false);
        RethrowNamingFile(file.string());
    }
    Built built;
    for (SceneObject* root : build.Roots()) {
        built.Roots.emplace_back(root);
    }
    auto& pending = _world._buildComponents;
    // The scene's components move out of the world's list into `built`, so that their notices wait
    // for Finish instead of being tied to the end of this build.
    built.Components.assign(pending.begin() + static_cast<std::ptrdiff_t>(mark), pending.end());
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(mark), pending.end());
    _world.EndBuild(false);
    return built;
}

void SceneBuilder::Finish(Built& built) {
    std::vector<Component*> components;
    for (auto& ref : built.Components) {
        // The scene may have changed between building and finishing. A component that is gone
        // gives null and gets no notice.
        if (Component* c = ref.Get()) {
            components.push_back(c);
        }
    }
    // The debt is settled, so a second call with the same `built` has no components left to
    // notify.
    built.Components.clear();
    _world.NotifyBatch(std::move(components));
}

// Builds one tree from JSON below `parent`, or as a root when it is null, and ends the build with
// notices.
SceneObject* SceneBuilder::BuildOne(const Json& node, SceneObject* parent,
                                    const std::string& file) {
    World& world = _world;
    world.BeginBuild();
    Build build(world, file);
    SceneObject* root = nullptr;
    try {
        root = build.Node(node, parent, Base{}, file, 0);
        build.LoadFieldsOfAll();
    } catch (...) {
        // First() is used because Roots() is empty when there is a parent. It is null if the error
        // came before any object was created.
        if (SceneObject* partial = build.First()) {
            partial->SetActive(false);  // out of look-ups; freed at the end of the frame
            world.Destroy(partial);
        }
        world.EndBuild(false);
        RethrowNamingFile(file);
    }
    world.EndBuild(true);
    return root;
}

SceneObject* SceneBuilder::BuildWithoutNotices(const Json& node, const std::string& file,
                                               std::vector<Component*>& attached,
                                               int& templateDepth, int& objectDepth) {
    _world.BeginBuild();
    const size_t mark = _world._buildComponents.size();
    Build build(_world, file);
    SceneObject* root = nullptr;
    try {
        root = build.Node(node, nullptr, Base{}, file, 0);
        build.LoadFieldsOfAll();
    } catch (...) {
        _world.DestroyNow(std::vector<SceneObject*>(build.Roots()), {});
        _world.EndBuild(false);
        RethrowNamingFile(file);
    }
    auto& pending = _world._buildComponents;
    // Copied before EndBuild, while the list still holds this build's components; earlier entries
    // belong to a build around it.
    attached.assign(pending.begin() + static_cast<std::ptrdiff_t>(mark), pending.end());
    // Node adds these depths to its own position when it decides whether a prototype may be
    // cloned.
    templateDepth = build.DeepestTemplate();
    objectDepth = build.DeepestObjects();
    _world.EndBuild(false);
    return root;
}

SceneObject* SceneBuilder::Instantiate(const Template& source, SceneObject* parent) {
    const Prototype* prototype = Prototype::Of(source);
    if (prototype == nullptr) {
        // A broken template is built in place instead, so that its error names the objects
        // where this copy was asked for, and fails as it always did, leaving nothing behind.
        return BuildOne(source.Root(), parent, source.File().string());
    }
    return Clone(prototype->Tree(), parent, source.File().string());
}

// The tree is captured completely before the first new object is made, so a copy placed below its
// own original does not take itself in. No file is involved, so errors name the original's path
// instead.
SceneObject* SceneBuilder::Copy(SceneObject& original, SceneObject* parent) {
    return Clone(TreeClone::OfLiveTree(original), parent, "copy of " + original.Path());
}

// The common end of Instantiate and Copy. `file` serves only as the name in error messages.
SceneObject* SceneBuilder::Clone(const TreeClone& tree, SceneObject* parent,
                                 const std::string& file) {
    _world.BeginBuild();
    SceneObject* root = nullptr;
    try {
        root = tree.Build(_world, parent);
    } catch (...) {
        _world.EndBuild(false);
        RethrowNamingFile(file);
    }
    _world.EndBuild(true);
    return root;
}

}  // namespace mr
