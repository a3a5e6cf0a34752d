#include "engine/window/Screen.h"

#include <algorithm>

namespace engine {

namespace {
// The inset on one side, and where the other side ends: never past the far edge, never negative.
void Span(float size, float near, float far, float& start, float& length) {
    start = std::clamp(near, 0.0f, size - 1.0f);
    length = std::max(size - start - std::max(far, 0.0f), 1.0f);
}
}  // namespace

Screen::SafeArea Screen::safeArea() const {
    const bool inset = m_Insets.left > 0 || m_Insets.top > 0 || m_Insets.right > 0 || m_Insets.bottom > 0;
    if (inset) {
        SafeArea area;
        Span(float(m_Width), m_Insets.left, m_Insets.right, area.x, area.width);
        Span(float(m_Height), m_Insets.bottom, m_Insets.top, area.y, area.height);
        return area;
    }
    return m_SafeArea.width > 0 ? m_SafeArea : SafeArea{0, 0, float(m_Width), float(m_Height)};
}

void Screen::SetSize(int width, int height) {
    m_Width = std::max(1, width);
    m_Height = std::max(1, height);
}

}  // namespace engine
