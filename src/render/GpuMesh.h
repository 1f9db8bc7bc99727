#pragma once

#include <GL/glew.h>

#include <cstdint>
#include <optional>

#include "platform/rendering/Mesh.h"
#include "render/FlatCover.h"
#include "render/ViewCulling.h"

namespace mr {

// A mesh uploaded to GL: one interleaved buffer of position, normal and texture coordinates
// (attributes 0, 1 and 2)
// and an index buffer. Needs the window's GL context for its whole life.
class GpuMesh {
public:
    GpuMesh();
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Replaces the buffers with `mesh`. Throws std::invalid_argument with the reason for a
    // mesh that cannot be drawn (see MeshProblem).
    void Upload(const Mesh& mesh);
    // The Version of the mesh last uploaded, so a rebuilt mesh is uploaded again.
    uint64_t UploadedVersion() const { return _version; }
    bool HasUpload() const { return _uploaded; }
    // A sphere around the uploaded vertices, for culling.
    const MeshBounds& Bounds() const { return _bounds; }
    // The rectangle the uploaded mesh fills when it is a flat one (see FlatCoverOf).
    const std::optional<FlatCover>& Cover() const { return _cover; }

    // Draws `count` copies. `attach` is called with the mesh's vertex array bound, to point
    // the per-copy attributes (from location 3 on) at the copies' data.
    template <class Attach>
    void DrawInstances(int count, Attach&& attach) const {
        if (_indexCount == 0 || count <= 0) {
            return;
        }
        glBindVertexArray(_vertexArray);
        attach();
        glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr, count);
        glBindVertexArray(0);
    }

private:
    GLuint _vertexArray = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
    GLsizei _indexCount = 0;
    uint64_t _version = 0;
    MeshBounds _bounds;
    std::optional<FlatCover> _cover;
    bool _uploaded = false;
};

}  // namespace mr
