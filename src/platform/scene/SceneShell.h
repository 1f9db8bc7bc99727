#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/serialization/JsonFloat.h"

namespace mr {

// The root objects of a scene file in the order they are built, each with the file it comes
// from: either the file's own "objects", or the objects of the shell it names with the
// scene's own objects put into the shell's slots (see SceneBuilder.h for both forms).
class SceneLayout {
public:
    struct Root {
        const Json* Node;  // points into the scene's document or into the shell's
        std::string File;  // the file errors in this object name
    };

    // Reads the layout of `scene`, the document of `file`; loads the shell it names from
    // data/shells. Throws SceneFileError naming the file (and the shell's file) for a layout
    // that cannot be built. `scene` must outlive the layout.
    static SceneLayout Of(const Json& scene, const std::string& file);

    const std::vector<Root>& Roots() const { return _roots; }
    // The scene's own overrides of objects anywhere in the scene; null when it has none.
    const Json* Overrides() const { return _overrides; }

private:
    std::shared_ptr<const Json> _shell;  // the shell's document; its roots point into it
    std::vector<Root> _roots;
    const Json* _overrides = nullptr;
};

}  // namespace mr
