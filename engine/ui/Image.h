#pragma once

#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

// A sprite (or, without one, a plain colour) drawn in the element's rectangle: stretched (Simple), as a
// nine-slice whose borders keep their size (Sliced), or partly, as a bar or a clock-like wedge (Filled).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    const std::optional<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::optional<Sprite> sprite) { m_Sprite = sprite; }
    Type type() const { return m_Type; }
    void SetType(Type type) { m_Type = type; }
    // Simple and filled images keep the sprite's proportions, fitted inside the rectangle around the pivot.
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool fill) { m_FillCenter = fill; }
    // Scales the borders of a sliced image: 2 draws them at half their size.
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    // An `OriginHorizontal`, `OriginVertical` or `Origin360` value, by the fill method.
    int fillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin) { m_FillOrigin = origin; }
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise) { m_FillClockwise = clockwise; }

    void Populate(QuadWriter& writer, const Rect& rect) const override;

private:
    Rect AspectFitted(const Rect& rect) const;

    std::optional<Sprite> m_Sprite;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    float m_PixelsPerUnitMultiplier = 1.0f;
    FillMethod m_FillMethod = FillMethod::Radial360;
    int m_FillOrigin = 0;
    float m_FillAmount = 1.0f;
    bool m_FillClockwise = true;
};

}  // namespace engine::ui
