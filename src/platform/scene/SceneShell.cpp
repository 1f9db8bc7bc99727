/*
 * Works out which root objects a scene consists of, in which order, and which file each one is
 * written in. A scene without a shell simply lists its own objects. With a shell, the shell's
 * array is walked and each slot is replaced by the scene's array of that name. The layout holds
 * pointers into the JSON and copies no objects; SceneBuilder walks its roots first and its
 * overrides after them.
 */
#include "platform/scene/SceneShell.h"

#include <algorithm>
#include <memory>
#include <set>
#include <system_error>

#include "platform/resources/DataFolder.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/serialization/JsonText.h"

namespace mr {
namespace {

// Members a scene file may have besides the slots of its shell.
constexpr const char* ShellKey = "shell";
constexpr const char* OverridesKey = "overrides";
constexpr const char* ObjectsKey = "objects";

[[noreturn]] void Fail(const std::string& file, const std::string& what) {
    throw SceneFileError(file + ": " + what);
}

// The name of the slot `node` stands for in a shell, or empty for an object.
std::string SlotName(const Json& node, const std::string& shellFile) {
    if (!node.is_object() || !node.contains("slot")) {
        return "";
    }
    // An empty slot name is refused because an empty result tells the caller that the node is an
    // ordinary object.
    if (node.size() != 1 || !node["slot"].is_string() || node["slot"].get<std::string>().empty()) {
        Fail(shellFile, "a slot is {\"slot\": \"name\"} and nothing else");
    }
    return node["slot"].get<std::string>();
}

}  // namespace

// Checks the form of the scene and its shell and throws a SceneFileError for the first fault. The
// objects themselves are not looked into; that is left to the builder.
SceneLayout SceneLayout::Of(const Json& scene, const std::string& file) {
    if (!scene.is_object()) {
        Fail(file, "a scene is an object with an array \"objects\" or a \"shell\"");
    }
    SceneLayout layout;
    if (scene.contains(OverridesKey)) {
        if (!scene[OverridesKey].is_array()) {
            Fail(file, "\"overrides\" must be an array");
        }
        // Points into `scene`, as the roots written there do, so the caller must keep that JSON
        // alive and unchanged while it uses the layout.
        layout._overrides = &scene[OverridesKey];
    }
    if (!scene.contains(ShellKey)) {
        for (auto it = scene.begin(); it != scene.end(); ++it) {
            if (it.key() != ObjectsKey && it.key() != OverridesKey) {
                Fail(file, "unknown member \"" + it.key() +
                               "\" of the scene (a scene has \"objects\" or a \"shell\")");
            }
        }
        if (!scene.contains(ObjectsKey) || !scene[ObjectsKey].is_array()) {
            Fail(file, "a scene is an object with an array \"objects\" or a \"shell\"");
        }
        for (const Json& node : scene[ObjectsKey]) {
            layout._roots.push_back({&node, file});
        }
        return layout;
    }

    if (!scene[ShellKey].is_string()) {
        Fail(file, "field shell: must be the name of a shell in shells/");
    }
    const std::string name = scene[ShellKey].get<std::string>();
    std::filesystem::path shellPath;
    try {
        // Resolve reports an unusable name with std::invalid_argument; it is passed on as an error
        // of the scene's field, since that is where the name is written.
        shellPath = DataFolder::Resolve("shells", name, ".json");
    } catch (const std::invalid_argument& e) {
        Fail(file, std::string("field shell: ") + e.what());
    }
    const std::string shellFile = shellPath.string();
    // With an error code, exists returns false instead of throwing, so a path that cannot be
    // examined is also reported as a missing shell.
    std::error_code missing;
    if (!std::filesystem::exists(shellPath, missing)) {
        Fail(file, "field shell: " + shellFile + ": no such shell \"" + name + "\"");
    }
    try {
        // The layout owns the shell's JSON, because its roots point into it and must stay valid
        // after this function returns.
        layout._shell = std::make_shared<const Json>(ReadJsonFile(shellPath, "shell"));
    } catch (const std::runtime_error& e) {
        throw SceneFileError(e.what());
    }
    const Json& shell = *layout._shell;
    if (!shell.is_object() || shell.size() != 1 || !shell.contains(ObjectsKey) ||
        !shell[ObjectsKey].is_array()) {
        Fail(shellFile, "a shell is an object with one array \"objects\"");
    }

    std::set<std::string> slots;
    for (const Json& node : shell[ObjectsKey]) {
        const std::string slot = SlotName(node, shellFile);
        if (slot.empty()) {
            layout._roots.push_back({&node, shellFile});
            continue;
        }
        // The insert fails for a slot used before, which would build the scene's array twice. The
        // two reserved names already have a meaning in the scene file.
        if (slot == ShellKey || slot == OverridesKey || !slots.insert(slot).second) {
            Fail(shellFile, "slot \"" + slot + "\": a slot name is used once and is neither " +
                                "\"shell\" nor \"overrides\"");
        }
        if (!scene.contains(slot)) {
            continue;  // an empty slot
        }
        if (!scene[slot].is_array()) {
            Fail(file, "\"" + slot + "\" must be an array of objects");
        }
        for (const Json& own : scene[slot]) {
            // The scene's own objects carry the scene's file, so errors in them do not point to
            // the shell.
            layout._roots.push_back({&own, file});
        }
    }
    // This check has to wait until all slots are known. It also catches "objects" beside a
    // "shell", unless the shell has a slot of that name.
    for (auto it = scene.begin(); it != scene.end(); ++it) {
        if (it.key() != ShellKey && it.key() != OverridesKey && !slots.contains(it.key())) {
            std::string known;
            for (const std::string& slot : slots) {
                // The first name gets only a quote in front, later ones a comma too: the slots
                // roads and track give "roads", "track", in the sorted order of the set.
                known += (known.empty() ? "\"" : ", \"") + slot + "\"";
            }
            Fail(file, "unknown member \"" + it.key() + "\": the shell \"" + name +
                           "\" has the slots " + (known.empty() ? "(none)" : known));
        }
    }
    return layout;
}

}  // namespace mr
