/*
 * Builds the quads for plain, nine-slice and partly filled images. A partial fill cuts positions
 * and texture coordinates by the same proportions, so it crops the picture instead of squeezing
 * it. Radial fills are worked out on the square [-1, 1]² and then mapped onto the rectangle, while
 * bars and slices are cut from the rectangle directly.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// Maps a point of the square [-1, 1]² onto the rectangle and onto the texture coordinates.
struct SquareMap {
    // Both are references, so the map must not outlive the rectangles it was made from.
    const Rect& rect;
    const Rect& uv;
    glm::vec2 Position(const glm::vec2& p) const { return rect.min() + (p + 1.0f) * 0.5f * rect.size(); }
    glm::vec2 Uv(const glm::vec2& p) const { return uv.min() + (p + 1.0f) * 0.5f * uv.size(); }
};

// Where a ray from the centre at `degrees` (counter-clockwise from +x) leaves the square [-1, 1]².
glm::vec2 SquareEdgePoint(float degrees) {
    const float radians = glm::radians(degrees);
    const glm::vec2 direction(std::cos(radians), std::sin(radians));
    // Dividing by the larger component pushes the direction out to the edge: 45° gives (1, 1) and
    // 30° about (1, 0.58). That component is at least about 0.7, so the divisor cannot be zero.
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

// The wedge of the square between two angles inside one quadrant, as a quad fanning from the centre.
UiQuad Wedge(const SquareMap& map, float from, float to, float quadrantStart) {
    const glm::vec2 start = SquareEdgePoint(from);
    const glm::vec2 end = SquareEdgePoint(to);
    const float cornerAngle = quadrantStart + 45.0f;
    // A wedge that spans the square's corner needs it as a point of its own, or the straight line
    // from start to end would cut it off. From 0° to 90° the points are (0, 0), (1, 0), (1, 1) and
    // (0, 1). Otherwise the middle repeats the end and the quad collapses to a triangle.
    const glm::vec2 middle = from < cornerAngle && cornerAngle < to ? SquareEdgePoint(cornerAngle) : end;
    const glm::vec2 points[4] = {glm::vec2(0.0f), start, middle, end};
    UiQuad quad;
    for (int i = 0; i < 4; ++i) {
        quad.corners[i] = map.Position(points[i]);
        quad.uvs[i] = map.Uv(points[i]);
    }
    return quad;
}

QuadList RadialQuads(const Rect& rect, const Rect& uv, int origin, float amount, bool clockwise) {
    static constexpr float kOriginAngles[] = {270.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    // Origins outside 0..3 are pulled to the nearest valid entry to keep the index in range.
    const float originAngle = kOriginAngles[std::clamp(origin, 0, 3)];
    const float sweep = 360.0f * amount;
    // The filled arc, counter-clockwise from `arcStart` to `arcEnd`.
    const float arcStart = clockwise ? originAngle - sweep : originAngle;
    const float arcEnd = arcStart + sweep;
    const SquareMap map{rect, uv};
    QuadList quads;
    // Cutting the arc at the quadrant borders leaves at most one corner of the square inside each
    // wedge, which is all that four points can describe.
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const float quadrantStart = 90.0f * static_cast<float>(quadrant);
        // The arc may wrap past 0°; look at it one turn down and up as well.
        for (float turn : {-360.0f, 0.0f, 360.0f}) {
            // A clockwise quarter from the right runs from -90° to 0° and only meets the quadrant
            // at 270° when turned up by 360°. A counter-clockwise half from the bottom runs from
            // 270° to 450°, and its second part meets the first quadrant when turned down.
            const float from = std::max(arcStart + turn, quadrantStart);
            const float to = std::min(arcEnd + turn, quadrantStart + 90.0f);
            // Arcs that miss the quadrant or merely touch its border give no wedge.
            if (to - from > 1e-4f) quads.Add(Wedge(map, from, to, quadrantStart));
        }
    }
    return quads;
}

}  // namespace

// Corners and texture coordinates are listed in the same order, starting at the minimum and going
// round by way of the maximum x, so each corner meets its own coordinate.
UiQuad AxisQuad(const Rect& rect, const Rect& uv) {
    return UiQuad{{rect.min(), {rect.xMax(), rect.y}, rect.max(), {rect.x, rect.yMax()}},
                  {uv.min(), {uv.xMax(), uv.y}, uv.max(), {uv.x, uv.yMax()}}};
}

QuadList SlicedQuads(const Rect& rect, const Rect& uv, const glm::vec4& border, const glm::vec4& innerUv,
                     bool fillCenter) {
    glm::vec4 edges = border;
    // Borders wider than the rectangle shrink together so the two sides meet.
    const float horizontal = edges.x + edges.z;
    const float vertical = edges.y + edges.w;
    // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, which leaves the centre column
    // empty. The test against zero keeps the divisor positive even if the rectangle's width is
    // negative.
    if (horizontal > rect.width && horizontal > 0.0f) {
        edges.x *= rect.width / horizontal;
        edges.z *= rect.width / horizontal;
    }
    if (vertical > rect.height && vertical > 0.0f) {
        edges.y *= rect.height / vertical;
        edges.w *= rect.height / vertical;
    }
    const float xs[4] = {rect.x, rect.x + edges.x, rect.xMax() - edges.z, rect.xMax()};
    const float ys[4] = {rect.y, rect.y + edges.y, rect.yMax() - edges.w, rect.yMax()};
    // The texture cuts stay put when the borders shrink, so a squeezed corner still shows its
    // whole picture, only smaller.
    const float us[4] = {uv.x, innerUv.x, innerUv.z, uv.xMax()};
    const float vs[4] = {uv.y, innerUv.y, innerUv.w, uv.yMax()};
    QuadList quads;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            const Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // A border of zero or a used-up centre leaves a row or column without area, which
            // needs no quad.
            if (cell.width <= 0.0f || cell.height <= 0.0f) continue;
            quads.Add(AxisQuad(
                cell, Rect{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]}));
        }
    }
    return quads;
}

QuadList FilledQuads(const Rect& rect, const Rect& uv, FillMethod method, int origin, float amount,
                     bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    QuadList quads;
    if (amount <= 0.0f) return quads;
    switch (method) {
        case FillMethod::Horizontal: {
            // A fill from the right moves the part and its coordinates to the far edge together: a
            // quarter of a width of 200 starts at 150 and shows the last quarter of the picture.
            // Any other origin value fills from the left.
            const bool fromRight = origin == static_cast<int>(OriginHorizontal::Right);
            Rect part{rect.x, rect.y, rect.width * amount, rect.height};
            Rect partUv{uv.x, uv.y, uv.width * amount, uv.height};
            if (fromRight) {
                part.x = rect.xMax() - part.width;
                partUv.x = uv.xMax() - partUv.width;
            }
            quads.Add(AxisQuad(part, partUv));
            break;
        }
        case FillMethod::Vertical: {
            const bool fromTop = origin == static_cast<int>(OriginVertical::Top);
            Rect part{rect.x, rect.y, rect.width, rect.height * amount};
            Rect partUv{uv.x, uv.y, uv.width, uv.height * amount};
            if (fromTop) {
                part.y = rect.yMax() - part.height;
                partUv.y = uv.yMax() - partUv.height;
            }
            quads.Add(AxisQuad(part, partUv));
            break;
        }
        case FillMethod::Radial360:
            // A full circle is simply the whole rectangle, so one quad replaces the wedges.
            if (amount >= 1.0f) {
                quads.Add(AxisQuad(rect, uv));
            } else {
                quads = RadialQuads(rect, uv, origin, amount, clockwise);
            }
            break;
    }
    return quads;
}

}  // namespace engine::ui
