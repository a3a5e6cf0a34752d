#pragma once

#include <array>
#include <cstddef>

#include <glm/glm.hpp>

#include "engine/ui/QuadWriter.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts, by method (the `fillOrigin` values).
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin360 { Bottom, Right, Top, Left };

// The few quads one image is made of, kept on the stack.
class QuadList {
public:
    static constexpr std::size_t kCapacity = 9;

    void Add(const UiQuad& quad) {
        if (m_Count < kCapacity) m_Quads[m_Count++] = quad;
    }
    std::size_t size() const { return m_Count; }
    const UiQuad* begin() const { return m_Quads.data(); }
    const UiQuad* end() const { return m_Quads.data() + m_Count; }

private:
    std::array<UiQuad, kCapacity> m_Quads{};
    std::size_t m_Count = 0;
};

// A rectangle with texture coordinates spanning `uv`.
UiQuad AxisQuad(const Rect& rect, const Rect& uv);

// Nine-slice: the corners keep their size, the edges stretch along one axis and the centre along both.
// `border` is in local units (left, bottom, right, top) and shrinks in proportion when the rectangle is too
// small for it; `innerUv` is where the centre starts and ends in texture coordinates (same order).
QuadList SlicedQuads(const Rect& rect, const Rect& uv, const glm::vec4& border, const glm::vec4& innerUv,
                     bool fillCenter);

// The part of the rectangle a fill of `amount` (0..1) shows: a bar growing from one edge, or a wedge
// sweeping round the centre from the origin, clockwise or not.
QuadList FilledQuads(const Rect& rect, const Rect& uv, FillMethod method, int origin, float amount,
                     bool clockwise);

}  // namespace engine::ui
