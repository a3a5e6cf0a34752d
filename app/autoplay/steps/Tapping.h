#pragma once

#include <optional>

namespace engine::ui {
class RectTransform;
}

namespace app::autoplay {

class BotContext;

// Taps a control that does not answer straight away (a screen still fading in, a tap during a fade) again
// after a pause, as a player would.
class RepeatedTap {
public:
    explicit RepeatedTap(double retrySeconds = 1.0) : m_Retry(retrySeconds) {}

    // Taps the control when a tap can reach it and the last tap was long enough ago; true when it tapped.
    bool Tap(BotContext& context, const engine::ui::RectTransform* control);
    int taps() const { return m_Taps; }

private:
    double m_Retry;
    std::optional<double> m_Last;
    int m_Taps = 0;
};

}  // namespace app::autoplay
