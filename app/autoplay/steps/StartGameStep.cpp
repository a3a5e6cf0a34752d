/*
 * Taps the welcome screen's tap area until it can no longer be found.
 */
#include "app/autoplay/steps/StartGameStep.h"

#include "app/autoplay/BotContext.h"

namespace app::autoplay {

StepOutcome StartGameStep::Update(BotContext& context) {
    const engine::ui::RectTransform* tapArea = context.ui().Find(kTapToStart);
    if (tapArea == nullptr) {
        // A missing area counts as closed only after a tap; before that, the screen may not have
        // appeared yet.
        if (m_Tap.taps() > 0 && !context.input().tapping()) return StepOutcome::Done("tapped to start");
        return StepOutcome::Running();
    }
    m_Tap.Tap(context, tapArea);
    return StepOutcome::Running();
}

std::string StartGameStep::WaitingFor() const {
    return m_Tap.taps() == 0 ? "the welcome screen's \"Tap To Start\" to take a tap"
                             : "the welcome screen to close after tapping \"Tap To Start\"";
}

}  // namespace app::autoplay
