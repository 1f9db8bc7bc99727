#pragma once

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "platform/rendering/Mesh.h"
#include "render/GpuMesh.h"

namespace mr {

// The GL copies of the meshes the scene draws, keyed by the mesh data they came from. A mesh
// is uploaded on first use and again whenever its Version changes; the copy of a mesh nobody
// holds any more is freed at the next `Sweep`. Needs the window's GL context for its life.
class MeshCache {
public:
    // The uploaded copy, or null for a mesh that cannot be drawn (reported once per
    // version through the log).
    const GpuMesh* Get(const std::shared_ptr<const Mesh>& mesh);
    // Frees copies of meshes that are gone.
    void Sweep();
    size_t Size() const { return _entries.size(); }

private:
    struct Entry {
        std::weak_ptr<const Mesh> Source;
        std::unique_ptr<GpuMesh> Gpu;
        bool Refused = false;
        uint64_t RefusedVersion = 0;
    };
    std::map<const Mesh*, Entry> _entries;
};

}  // namespace mr
