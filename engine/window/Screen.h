#pragma once

namespace engine {

// The size and density of the screen the game draws to (the window, or the simulated screen when headless),
// in pixels. Safe area insets describe the part of the screen a notch or rounded corner hides.
class Screen {
public:
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    float dpi() const { return m_Dpi; }
    struct SafeArea {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };
    SafeArea safeArea() const {
        return m_SafeArea.width > 0 ? m_SafeArea : SafeArea{0, 0, float(m_Width), float(m_Height)};
    }

    // Set by the window (or the headless runner) when the size changes.
    void SetSize(int width, int height);
    void SetDpi(float dpi) { m_Dpi = dpi; }
    void SetSafeArea(const SafeArea& area) { m_SafeArea = area; }

private:
    int m_Width = 1280;
    int m_Height = 720;
    float m_Dpi = 96.0f;
    SafeArea m_SafeArea;
};

}  // namespace engine
