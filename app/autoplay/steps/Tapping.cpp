/*
 * Sends a tap only when none is under way, the pause is over and the control has a reachable
 * point.
 */
#include "app/autoplay/steps/Tapping.h"

#include "app/autoplay/BotContext.h"

namespace app::autoplay {

bool RepeatedTap::Tap(BotContext& context, const engine::ui::RectTransform* control) {
    if (control == nullptr || context.input().tapping()) return false;
    if (m_Last && context.now() - *m_Last < m_Retry) return false;
    const std::optional<glm::vec2> point = context.ui().TapPointOfControl(*control);
    if (!point) return false;
    context.input().Tap(*point);
    // Only a tap that went out restarts the pause.
    m_Last = context.now();
    ++m_Taps;
    return true;
}

}  // namespace app::autoplay
