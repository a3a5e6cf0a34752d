/*
 * Generates the basic shapes by feeding faces to a FlatMeshBuilder, after checking the sizes so
 * that a bad argument throws before any geometry is made. Boxes and planes go through
 * AddRectangle, which works out the clockwise winding itself; round shapes describe a half outline
 * that Lathe spins around Y; the wedge lists its faces by hand. Lathe and the wedge hand over an
 * inner point and let AddFaceAwayFrom settle the winding.
 */
#include "engine/mesh/Primitives.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/mesh/FlatMeshBuilder.h"

namespace engine {

namespace {

void RequirePositive(const char* shape, const char* what, float value) {
    // Written as a negated comparison so that NaN is refused as well; `value <= 0` would let it
    // through.
    if (!(value > 0.0f)) {
        throw std::invalid_argument(std::string(shape) + ": " + what + " must be positive, got " +
                                    std::to_string(value));
    }
}

void RequireAtLeast(const char* shape, const char* what, int value, int minimum) {
    if (value < minimum) {
        throw std::invalid_argument(std::string(shape) + ": " + what + " must be at least " +
                                    std::to_string(minimum) + ", got " + std::to_string(value));
    }
}

// Corner order is bottom left, top left, top right, bottom right, matching the corners
// AddRectangle lists.
constexpr std::array<glm::vec2, 4> kQuadUvs{glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1),
                                            glm::vec2(1, 0)};

// A rectangle around `center` facing `outward`, with `up` along its second side.
void AddRectangle(FlatMeshBuilder& builder, const glm::vec3& center, const glm::vec3& outward,
                  const glm::vec3& up, float halfWidth, float halfHeight) {
    // Seen from outside, looking along -outward, right is up x forward in a left-handed space.
    const glm::vec3 right = glm::cross(up, -outward) * halfWidth;
    const glm::vec3 upward = up * halfHeight;
    // With outward (0, 0, 1) and up (0, 1, 0), right points along -X, so the corners run clockwise
    // for a viewer on the +Z side.
    const std::array<glm::vec3, 4> corners{center - right - upward, center - right + upward,
                                           center + right + upward, center + right - upward};
    builder.AddFace(corners, kQuadUvs);
}

// The same rectangle made of `columns` x `rows` faces, its texture spread across them all.
void AddRectangle(FlatMeshBuilder& builder, const glm::vec3& center, const glm::vec3& outward,
                  const glm::vec3& up, float halfWidth, float halfHeight, int columns, int rows) {
    if (columns == 1 && rows == 1) return AddRectangle(builder, center, outward, up, halfWidth, halfHeight);
    const glm::vec3 right = glm::cross(up, -outward) * halfWidth;
    const glm::vec3 upward = up * halfHeight;
    const glm::vec3 origin = center - right - upward;
    const auto at = [&](int column, int row) {
        const glm::vec2 uv(static_cast<float>(column) / static_cast<float>(columns),
                           static_cast<float>(row) / static_cast<float>(rows));
        // Twice the half-sides spans the full rectangle: uv (0, 0) is the origin corner, (0.5,
        // 0.5) the centre and (1, 1) the opposite corner. Adjacent cells compute a shared corner
        // from the same column and row, so no gap opens between them.
        return std::pair{origin + 2.0f * (right * uv.x + upward * uv.y), uv};
    };
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const auto [p0, uv0] = at(column, row);
            const auto [p1, uv1] = at(column, row + 1);
            const auto [p2, uv2] = at(column + 1, row + 1);
            const auto [p3, uv3] = at(column + 1, row);
            const std::array<glm::vec3, 4> corners{p0, p1, p2, p3};
            const std::array<glm::vec2, 4> uvs{uv0, uv1, uv2, uv3};
            builder.AddFace(corners, uvs);
        }
    }
}

// Revolves a profile of (radius, y) points, bottom to top, around the Y axis. Profile points of radius 0
// close the shape at a pole.
Mesh Lathe(const char* name, const std::vector<glm::vec2>& profile, int segments) {
    // Distance along the outline sets v, so the texture is spread evenly over bands of unequal
    // length. A cylinder of radius 0.5 and height 1 has outline lengths 0.5, 1 and 0.5, giving v
    // of 0, 0.25, 0.75 and 1.
    std::vector<float> along{0.0f};
    for (std::size_t i = 1; i < profile.size(); ++i)
        along.push_back(along.back() + glm::length(profile[i] - profile[i - 1]));
    const float total = along.back() > 0.0f ? along.back() : 1.0f;

    const auto at = [&](std::size_t point, int segment) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / static_cast<float>(segments);
        // At radius 0 every segment gives the same point, which the builder merges, turning the
        // quad at a pole into a triangle.
        return glm::vec3(profile[point].x * std::cos(angle), profile[point].y,
                         profile[point].x * std::sin(angle));
    };
    FlatMeshBuilder builder;
    for (std::size_t point = 0; point + 1 < profile.size(); ++point) {
        const float v0 = along[point] / total;
        const float v1 = along[point + 1] / total;
        // On the axis at mid-height of the band. For a flat end this point lies in the disc
        // itself, so the winding test gives 0 and the corner order below stands; it faces outward
        // because the profile runs away from the axis at the bottom and back to it at the top.
        const glm::vec3 inside(0.0f, (profile[point].y + profile[point + 1].y) * 0.5f, 0.0f);
        for (int segment = 0; segment < segments; ++segment) {
            const float u0 = static_cast<float>(segment) / static_cast<float>(segments);
            // The last segment ends at u = 1 rather than wrapping to 0, so the texture does not
            // run backwards across the seam.
            const float u1 = static_cast<float>(segment + 1) / static_cast<float>(segments);
            const std::array<glm::vec3, 4> corners{at(point, segment), at(point + 1, segment),
                                                   at(point + 1, segment + 1), at(point, segment + 1)};
            const std::array<glm::vec2, 4> uvs{glm::vec2(u0, v0), glm::vec2(u0, v1), glm::vec2(u1, v1),
                                               glm::vec2(u1, v0)};
            builder.AddFaceAwayFrom(inside, corners, uvs);
        }
    }
    return builder.Build(name);
}

// Points of an arc of a circle around height `centerY`, from `from` to `to` radians above the equator.
// Points at the poles get a radius of exactly 0, closing the shape.
void AppendArc(std::vector<glm::vec2>& profile, float radius, float centerY, float from, float to,
               int steps) {
    // Yields steps + 1 points, both ends included; `steps` is a divisor and must be at least 1,
    // which the callers check.
    for (int step = 0; step <= steps; ++step) {
        const float angle = from + (to - from) * static_cast<float>(step) / static_cast<float>(steps);
        const float ringRadius = radius * std::cos(angle);
        // The cosine of a float quarter turn is close to 0 but not exact, and a leftover radius
        // would keep the corners at the pole from merging.
        profile.emplace_back(ringRadius < radius * 1e-6f ? 0.0f : ringRadius,
                             centerY + radius * std::sin(angle));
    }
}

}  // namespace

Mesh MakeBox(const glm::vec3& size) {
    return MakeBox(size, glm::ivec3(1));
}

// Cells (4, 2, 1) give 8 faces each on front and back, 2 on each side and 4 each on top and
// bottom: 28 faces, so 112 vertices and 56 triangles.
Mesh MakeBox(const glm::vec3& size, const glm::ivec3& cells) {
    RequirePositive("box", "width", size.x);
    RequirePositive("box", "height", size.y);
    RequirePositive("box", "depth", size.z);
    RequireAtLeast("box", "cells across", cells.x, 1);
    RequireAtLeast("box", "cells up", cells.y, 1);
    RequireAtLeast("box", "cells deep", cells.z, 1);
    const glm::vec3 half = size * 0.5f;
    FlatMeshBuilder builder;
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // Faces that meet along an edge cut it alike, so the cells' corners match up along it.
    AddRectangle(builder, z * half.z, z, y, half.x, half.y, cells.x, cells.y);
    AddRectangle(builder, -z * half.z, -z, y, half.x, half.y, cells.x, cells.y);
    AddRectangle(builder, x * half.x, x, y, half.z, half.y, cells.z, cells.y);
    AddRectangle(builder, -x * half.x, -x, y, half.z, half.y, cells.z, cells.y);
    // With Z as up, the width of the top and bottom runs along X, so half.x comes before half.z.
    AddRectangle(builder, y * half.y, y, z, half.x, half.z, cells.x, cells.z);
    AddRectangle(builder, -y * half.y, -y, z, half.x, half.z, cells.x, cells.z);
    return builder.Build("Box");
}

Mesh MakePlane(const glm::vec2& size) {
    RequirePositive("plane", "width", size.x);
    RequirePositive("plane", "depth", size.y);
    FlatMeshBuilder builder;
    AddRectangle(builder, glm::vec3(0.0f), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1), size.x * 0.5f,
                 size.y * 0.5f);
    return builder.Build("Plane");
}

Mesh MakeWedge(const glm::vec3& size) {
    RequirePositive("wedge", "width", size.x);
    RequirePositive("wedge", "height", size.y);
    RequirePositive("wedge", "depth", size.z);
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 bottomFrontLeft(-h.x, -h.y, -h.z), bottomFrontRight(h.x, -h.y, -h.z);
    const glm::vec3 bottomBackLeft(-h.x, -h.y, h.z), bottomBackRight(h.x, -h.y, h.z);
    const glm::vec3 topBackLeft(-h.x, h.y, h.z), topBackRight(h.x, h.y, h.z);
    // The centroid of the prism's cross-section lies inside every face's half-space.
    const glm::vec3 inside(0.0f, -h.y / 3.0f, h.z / 3.0f);

    FlatMeshBuilder builder;
    // Corners may go round either way, since the builder flips them if needed, but they must
    // follow the outline. The uvs put v = 0 on the edge between a and d and v = 1 on the edge
    // between b and c.
    const auto quad = [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
        const std::array<glm::vec3, 4> corners{a, b, c, d};
        builder.AddFaceAwayFrom(inside, corners, kQuadUvs);
    };
    const auto triangle = [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
        const std::array<glm::vec3, 3> corners{a, b, c};
        const std::array<glm::vec2, 3> uvs{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1)};
        builder.AddFaceAwayFrom(inside, corners, uvs);
    };
    quad(bottomFrontLeft, bottomBackLeft, bottomBackRight, bottomFrontRight);
    quad(bottomBackLeft, topBackLeft, topBackRight, bottomBackRight);
    quad(bottomFrontLeft, topBackLeft, topBackRight, bottomFrontRight);
    triangle(bottomFrontLeft, bottomBackLeft, topBackLeft);
    triangle(bottomFrontRight, bottomBackRight, topBackRight);
    return builder.Build("Wedge");
}

Mesh MakeCylinder(float radius, float height, int segments) {
    RequirePositive("cylinder", "radius", radius);
    RequirePositive("cylinder", "height", height);
    RequireAtLeast("cylinder", "segments", segments, 3);
    const float h = height * 0.5f;
    // Four outline points make three bands: bottom disc, wall and top disc. With 12 segments that
    // is 12 triangles, 12 quads and 12 triangles.
    return Lathe("Cylinder", {{0.0f, -h}, {radius, -h}, {radius, h}, {0.0f, h}}, segments);
}

Mesh MakeCone(float radius, float height, int segments) {
    RequirePositive("cone", "radius", radius);
    RequirePositive("cone", "height", height);
    RequireAtLeast("cone", "segments", segments, 3);
    const float h = height * 0.5f;
    return Lathe("Cone", {{0.0f, -h}, {radius, -h}, {0.0f, h}}, segments);
}

Mesh MakeSphere(float radius, int segments, int rings) {
    RequirePositive("sphere", "radius", radius);
    RequireAtLeast("sphere", "segments", segments, 3);
    // One ring would leave just the two poles in the profile, and so no surface.
    RequireAtLeast("sphere", "rings", rings, 2);
    std::vector<glm::vec2> profile;
    const float quarter = std::numbers::pi_v<float> * 0.5f;
    AppendArc(profile, radius, 0.0f, -quarter, quarter, rings);
    return Lathe("Sphere", profile, segments);
}

Mesh MakeCapsule(float radius, float height, int segments, int rings) {
    RequirePositive("capsule", "radius", radius);
    RequireAtLeast("capsule", "segments", segments, 3);
    RequireAtLeast("capsule", "rings", rings, 1);
    // Keeps capCenter from going negative, which would make the outline turn back down between the
    // caps.
    if (height < 2.0f * radius) {
        throw std::invalid_argument("capsule: height " + std::to_string(height) +
                                    " is less than twice the radius " + std::to_string(radius));
    }
    const float quarter = std::numbers::pi_v<float> * 0.5f;
    // Radius 0.5 and height 2 give 0.5, so the straight wall spans y from -0.5 to 0.5.
    const float capCenter = height * 0.5f - radius;
    std::vector<glm::vec2> profile;
    AppendArc(profile, radius, -capCenter, -quarter, 0.0f, rings);
    std::vector<glm::vec2> top;
    AppendArc(top, radius, capCenter, 0.0f, quarter, rings);
    // With no straight part between the caps, their shared equator is one ring, not two.
    const std::size_t skip = capCenter > 0.0f ? 0 : 1;
    // The wall needs no points of its own: it is the band between the last point of the bottom arc
    // and the first of the top one.
    profile.insert(profile.end(), top.begin() + static_cast<std::ptrdiff_t>(skip), top.end());
    return Lathe("Capsule", profile, segments);
}

}  // namespace engine
