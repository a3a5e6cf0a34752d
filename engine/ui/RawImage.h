#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A whole texture (a picture, or a target a camera renders into) drawn in the element's rectangle, showing
// the part `uvRect` selects in texture coordinates. Without a texture it draws its plain colour. The
// texture belongs to whoever made it and must outlive the image's use of it.
class RawImage : public Graphic {
public:
    const Texture* texture() const { return m_Texture; }
    void SetTexture(const Texture* texture) { m_Texture = texture; }
    const Rect& uvRect() const { return m_UvRect; }
    void SetUvRect(const Rect& uv) { m_UvRect = uv; }

    void Populate(QuadWriter& writer, const Rect& rect) const override;

private:
    const Texture* m_Texture = nullptr;
    Rect m_UvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine::ui
