/*
 * Draws one quad over the element's rectangle, textured when a texture is set and otherwise solid
 * in the graphic's colour.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/ImageGeometry.h"

namespace engine::ui {

void RawImage::Populate(QuadWriter& writer, const Rect& rect) const {
    const UiQuad quad = AxisQuad(rect, m_UvRect);
    if (m_Texture == nullptr) {
        writer.AddSolid(quad.corners, color());
        return;
    }
    writer.Add(m_Texture, quad, color());
}

}  // namespace engine::ui
