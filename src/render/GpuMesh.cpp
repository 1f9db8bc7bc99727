/*
 * Keeps one mesh in GL buffers. The constructor records the vertex layout once in a vertex array
 * while the buffers are still empty. Upload then refills the same buffers, so the layout stays
 * valid however often the mesh changes. It also refreshes the index count, bounds, cover and
 * version that drawing and caching read.
 */
#include "render/GpuMesh.h"

#include <stdexcept>
#include <vector>

#include "render/MeshCheck.h"

namespace mr {

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // The vertex array remembers this index buffer binding, so it must be bound first and the
    // buffer left bound until it is released.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    // Position, normal, texture coordinates.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    // Each vertex takes 32 bytes: position at 0, normal at 12, texture coordinates at 24.
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(6 * sizeof(float)));
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &_indices);
    glDeleteBuffers(1, &_vertices);
    glDeleteVertexArrays(1, &_vertexArray);
}

void GpuMesh::Upload(const Mesh& mesh) {
    // Checked before any GL call, so a refused mesh leaves the previous upload and its version
    // untouched. The loop below also relies on the matching array sizes.
    if (std::string problem = MeshProblem(mesh); !problem.empty()) {
        throw std::invalid_argument("mesh cannot be drawn: " + problem);
    }
    std::vector<float> interleaved;
    interleaved.reserve(mesh.Positions.size() * 8);
    for (size_t i = 0; i < mesh.Positions.size(); ++i) {
        const Vec3& p = mesh.Positions[i];
        const Vec3& n = mesh.Normals[i];
        // A mesh without texture coordinates draws with (0, 0) everywhere.
        const Vec2 uv = mesh.Uvs.empty() ? Vec2(0.0f) : mesh.Uvs[i];
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    // Fills the index buffer that came with the vertex array; the array buffer is not part of that
    // state and was bound separately above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.Indices.size() * sizeof(uint32_t)),
                 mesh.Indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    _indexCount = static_cast<GLsizei>(mesh.Indices.size());
    _bounds = BoundsOf(mesh);
    _cover = FlatCoverOf(mesh);
    _version = mesh.Version;
    _uploaded = true;
}

}  // namespace mr
