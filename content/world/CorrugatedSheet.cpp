#include "content/world/CorrugatedSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace content {

namespace {

// Flat-shaded quads: four corners each, two triangles, the face's own normal on its corners.
struct QuadList {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<std::uint32_t> indices;

    // Corners in the order bottom-left, top-left, top-right, bottom-right as seen from the front.
    void Add(const glm::vec3& bottomLeft, const glm::vec3& topLeft, const glm::vec3& topRight,
             const glm::vec3& bottomRight) {
        const auto first = static_cast<std::uint32_t>(positions.size());
        const glm::vec3 normal = glm::normalize(glm::cross(topLeft - bottomLeft, bottomRight - bottomLeft));
        for (const glm::vec3& corner : {bottomLeft, topLeft, topRight, bottomRight}) {
            positions.push_back(corner);
            normals.push_back(normal);
        }
        for (std::uint32_t corner : {0u, 1u, 3u, 1u, 2u, 3u})
            indices.push_back(first + corner);
    }

    engine::Mesh Build(const char* name) && {
        engine::Mesh mesh(name);
        mesh.SetPositions(std::move(positions));
        mesh.SetNormals(std::move(normals));
        mesh.SetIndices(std::move(indices));
        return mesh;
    }
};

}  // namespace

CorrugatedSheetMeshes MakeCorrugatedSheet(const CorrugatedSheet& sheet) {
    // A whole number of strips, two to a rib: a ridge line between each pair, a hollow line between ribs.
    const int strips = std::max(2, 2 * static_cast<int>(std::lround(sheet.height / sheet.ribSpacing)));
    const float stripHeight = sheet.height / static_cast<float>(strips);
    const float left = sheet.bottomCenter.x - sheet.width * 0.5f;
    const float right = sheet.bottomCenter.x + sheet.width * 0.5f;
    // The sheet starts and ends in a hollow, on its back plane.
    auto depthAt = [&](int line) { return sheet.bottomCenter.z - (line % 2 == 1 ? sheet.ribDepth : 0.0f); };
    QuadList up;
    QuadList down;
    for (int strip = 0; strip < strips; ++strip) {
        const float bottom = sheet.bottomCenter.y + stripHeight * static_cast<float>(strip);
        const float top = bottom + stripHeight;
        const float zBottom = depthAt(strip);
        const float zTop = depthAt(strip + 1);
        // A strip whose top lies further back leans up, towards the sky.
        QuadList& side = zTop > zBottom ? up : down;
        side.Add({left, bottom, zBottom}, {left, top, zTop}, {right, top, zTop}, {right, bottom, zBottom});
    }
    return {std::move(up).Build("Corrugated Sheet Up"), std::move(down).Build("Corrugated Sheet Down")};
}

}  // namespace content
