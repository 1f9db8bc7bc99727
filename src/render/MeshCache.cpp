/*
 * Hands out GL copies of meshes, uploading when the copy is missing or its version differs.
 * Entries hold meshes weakly, so the cache keeps none alive and Sweep can tell which are gone.
 */
#include "render/MeshCache.h"

#include <exception>

#include "platform/log/Log.h"

namespace mr {

const GpuMesh* MeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    Entry& entry = _entries[mesh.get()];
    // A freed mesh's address can come back for a new one: the weak pointer tells them apart.
    if (entry.Source.lock() != mesh) {
        // Replacing the whole entry also drops the old mesh's refusal and GL copy.
        entry = Entry{mesh, nullptr};
    }
    if (entry.Refused) {
        // A refused version is not tried or logged again; a changed Version gets a fresh attempt.
        if (entry.RefusedVersion == mesh->Version) {
            return nullptr;
        }
        entry.Refused = false;
    }
    if (!entry.Gpu) {
        entry.Gpu = std::make_unique<GpuMesh>();
    }
    if (!entry.Gpu->HasUpload() || entry.Gpu->UploadedVersion() != mesh->Version) {
        try {
            entry.Gpu->Upload(*mesh);
        } catch (const std::exception& e) {
            Log::Error("renderer: {}", e.what());
            entry.Refused = true;
            entry.RefusedVersion = mesh->Version;
            return nullptr;
        }
    }
    return entry.Gpu.get();
}

void MeshCache::Sweep() {
    std::erase_if(_entries, [](const auto& item) { return item.second.Source.expired(); });
}

}  // namespace mr
