#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/Lifetime.h"
#include "engine/render/gl/GlName.h"

namespace engine {

class Mesh;

// One GPU copy per mesh: its vertices and indices, and a vertex array that also reads the per-instance
// matrices from the renderer's instance buffer. A mesh is uploaded when first drawn and again when its
// version changes. Each copy watches its mesh: one made where a destroyed mesh lived gets a copy of its own,
// a destroyed mesh's copy is let go at the end of the frame, and copies unused for a while are let go too.
class GlMeshCache {
public:
    struct GpuMesh {
        Lifetime::Watch source;  // the mesh this copies
        GlName vertexArray;
        GlName vertices;
        GlName indices;
        GLsizei indexCount = 0;
        float longestEdge = 0.0f;  // of any triangle, in the mesh's own units
        std::uint64_t version = 0;
        std::uint64_t lastUsedFrame = 0;
    };

    static constexpr std::size_t kInstanceFloats = 16 + 9;  // model matrix, normal matrix
    static constexpr std::uint64_t kFramesKeptUnused = 120;

    explicit GlMeshCache(GLuint instanceBuffer) : m_InstanceBuffer(instanceBuffer) {}

    // Ready to draw this frame; `uploaded` tells whether it had to be sent.
    const GpuMesh& Prepare(const Mesh& mesh, std::uint64_t frame, bool& uploaded);
    // Points the bound vertex array's instance attributes at the instance with this index.
    void PointInstancesAt(std::uint32_t firstInstance) const;
    void ForgetUnused(std::uint64_t frame);
    std::size_t size() const { return m_Meshes.size(); }

private:
    void Upload(const Mesh& mesh, GpuMesh& gpu) const;

    GLuint m_InstanceBuffer;
    std::unordered_map<const Mesh*, GpuMesh> m_Meshes;
};

}  // namespace engine
