#pragma once

namespace engine {

// The size and density of the screen the game draws to (the window, or the simulated screen when headless),
// in pixels. Safe area insets describe the part of the screen a notch or rounded corner hides.
class Screen {
public:
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    float dpi() const { return m_Dpi; }
    // A rectangle in pixels from the bottom-left corner.
    struct SafeArea {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };
    // How far in from each edge the safe area starts, in pixels.
    struct Insets {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };
    // The insets when set (they follow the screen's size), else the rectangle set, else the whole screen.
    SafeArea safeArea() const;

    // Set by the window (or the headless runner) when the size changes.
    void SetSize(int width, int height);
    void SetDpi(float dpi) { m_Dpi = dpi; }
    void SetSafeArea(const SafeArea& area) { m_SafeArea = area; }
    // What the device reports of its notch; insets that would leave no room keep at least one pixel.
    void SetSafeAreaInsets(const Insets& insets) { m_Insets = insets; }

private:
    int m_Width = 1280;
    int m_Height = 720;
    float m_Dpi = 96.0f;
    SafeArea m_SafeArea;
    Insets m_Insets;
};

}  // namespace engine
