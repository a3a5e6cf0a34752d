#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class FontLibrary;
class GlyphAtlas;
class QuadWriter;
class RectTransform;

// What texts need to get ready for drawing.
struct TextResources {
    FontLibrary& fonts;
    GlyphAtlas& atlas;
};

// Base of everything an interface draws: a colour, whether it catches pointers (`raycastTarget`), and a
// tint through which controls show their state (normal, pressed, disabled …) without touching the colour
// game code set. The drawn colour is colour × tint × the alpha of the canvas groups above. A graphic needs a
// RectTransform and fills its rectangle; an object has at most one graphic.
class Graphic : public Component {
public:
    const glm::vec4& color() const { return m_Color; }
    void SetColor(const glm::vec4& color) { m_Color = color; }
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }
    RectTransform* rectTransform() const { return m_RectTransform; }

    // Fades the tint to `target` over `duration` seconds (real time when `ignoreTimeScale`); with
    // `useAlpha` false the tint keeps its alpha.
    void CrossFadeColor(const glm::vec4& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    glm::vec4 CurrentTint() const;
    glm::vec4 TintAt(double scaledTime, double unscaledTime) const;

    // Called by the interface system before drawing, with the pixels per unit of the canvas.
    virtual void PrepareForDraw(TextResources& /*resources*/, float /*canvasScale*/, const Rect& /*rect*/) {}
    // The quads of this graphic in its local space.
    virtual void Populate(QuadWriter& writer, const Rect& rect) const = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Fade {
        glm::vec4 from{1.0f};
        glm::vec4 to{1.0f};
        double start = 0.0;
        float duration = 0.0f;
        bool unscaled = true;
    };
    void StartFade(const glm::vec4& target, float duration, bool ignoreTimeScale);

    RectTransform* m_RectTransform = nullptr;
    glm::vec4 m_Color{1.0f};
    bool m_RaycastTarget = true;
    Fade m_Fade;
};

}  // namespace engine::ui
