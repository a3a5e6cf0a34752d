/*
 * Copies meshes into GPU buffers and hands them back ready to draw. Prepare finds or makes a
 * mesh's entry, uploads when the versions differ and stamps the frame; ForgetUnused drops entries
 * by that stamp or because their mesh is gone. Each vertex array reads the mesh's own vertices and
 * the shared instance buffer, where PointInstancesAt sets the starting offset. That call changes
 * whichever vertex array is bound, so the mesh's must be bound first.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/mesh/Mesh.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine {

namespace {
// One interleaved vertex as it lies in the buffer. Upload takes stride and offsets from it, so a
// changed field needs its Attribute call changed too.
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::vec4 color;
};

// Compares squared lengths and takes one root at the end: sides 3, 4 and 5 leave 25, hence 5.
// Triangles with an index past the positions are skipped, and a mesh without a usable triangle
// gives 0.
float LongestTriangleEdge(const Mesh& mesh) {
    const std::vector<glm::vec3>& positions = mesh.positions();
    const std::vector<std::uint32_t>& indices = mesh.indices();
    float longest2 = 0.0f;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= positions.size()) continue;
        const glm::vec3& a = positions[indices[i]];
        const glm::vec3& b = positions[indices[i + 1]];
        const glm::vec3& c = positions[indices[i + 2]];
        const glm::vec3 ab = b - a;
        const glm::vec3 bc = c - b;
        const glm::vec3 ca = a - c;
        longest2 = std::max({longest2, glm::dot(ab, ab), glm::dot(bc, bc), glm::dot(ca, ca)});
    }
    return std::sqrt(longest2);
}

void Attribute(unsigned location, int components, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}
}  // namespace

const GlMeshCache::GpuMesh& GlMeshCache::Prepare(const Mesh& mesh, std::uint64_t frame, bool& uploaded) {
    GpuMesh& gpu = m_Meshes[&mesh];
    // A new mesh can have the address of a destroyed one. The old watch has expired then, so the
    // entry is emptied, which deletes its GL objects and puts its version back to 0.
    if (gpu.source.expired()) {
        gpu = GpuMesh{};
        gpu.source = mesh.lifetime();
    }
    uploaded = gpu.version != mesh.version();
    if (uploaded) Upload(mesh, gpu);
    gpu.lastUsedFrame = frame;
    return gpu;
}

void GlMeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) const {
    std::vector<glm::vec3> computedNormals;
    const std::vector<glm::vec3>* normals = &mesh.normals();
    if (normals->empty()) {
        // The mesh is const, so the normals are computed on a copy; computedNormals keeps them
        // after the copy is gone.
        Mesh withNormals = mesh;
        withNormals.RecalculateNormals();
        computedNormals = withNormals.normals();
        normals = &computedNormals;
    }
    std::vector<Vertex> vertices(mesh.vertexCount());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] =
            Vertex{mesh.positions()[i], (*normals)[i], mesh.uvs().empty() ? glm::vec2(0.0f) : mesh.uvs()[i],
                   mesh.colors().empty() ? glm::vec4(1.0f) : mesh.colors()[i]};
    }

    if (!gpu.vertexArray) {
        gpu.vertexArray = GlName::MakeVertexArray();
        gpu.vertices = GlName::MakeBuffer();
        gpu.indices = GlName::MakeBuffer();
    }
    glBindVertexArray(gpu.vertexArray.get());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    Attribute(mesh_attribute::kPosition, 3, sizeof(Vertex), offsetof(Vertex, position));
    Attribute(mesh_attribute::kNormal, 3, sizeof(Vertex), offsetof(Vertex, normal));
    Attribute(mesh_attribute::kUv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    Attribute(mesh_attribute::kColor, 4, sizeof(Vertex), offsetof(Vertex, color));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    // A matrix takes one attribute location per column, and a divisor of 1 advances them once per
    // instance instead of once per vertex.
    for (unsigned column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(mesh_attribute::kModel + column);
        glVertexAttribDivisor(mesh_attribute::kModel + column, 1);
    }
    for (unsigned column = 0; column < 3; ++column) {
        glEnableVertexAttribArray(mesh_attribute::kNormalMatrix + column);
        glVertexAttribDivisor(mesh_attribute::kNormalMatrix + column, 1);
    }
    PointInstancesAt(0);
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(mesh.indices().size());
    gpu.longestEdge = LongestTriangleEdge(mesh);
    gpu.version = mesh.version();
}

void GlMeshCache::PointInstancesAt(std::uint32_t firstInstance) const {
    // Instanced drawing with a base instance is not in OpenGL ES 3.0: the attributes start there instead.
    constexpr std::size_t stride = kInstanceFloats * sizeof(float);
    // An instance is 25 floats, 100 bytes: instance 3 starts at byte 300, and its second normal
    // matrix column at 300 + 19 * 4 = 376.
    const std::size_t base = static_cast<std::size_t>(firstInstance) * stride;
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    for (unsigned column = 0; column < 4; ++column)
        Attribute(mesh_attribute::kModel + column, 4, stride, base + column * 4 * sizeof(float));
    for (unsigned column = 0; column < 3; ++column)
        Attribute(mesh_attribute::kNormalMatrix + column, 3, stride,
                  base + (16 + column * 3) * sizeof(float));
}

void GlMeshCache::ForgetUnused(std::uint64_t frame) {
    std::erase_if(m_Meshes, [frame](const auto& entry) {
        // A copy last used in frame 10 stays through frame 130 and goes at 131. Adding on the left
        // avoids the wrap-around that subtracting from a small unsigned frame number would bring.
        return entry.second.source.expired() || entry.second.lastUsedFrame + kFramesKeptUnused < frame;
    });
}

}  // namespace engine
