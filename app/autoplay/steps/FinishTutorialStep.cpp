/*
 * Waits after a won run until the stored guide level reaches kLoopLevels, tapping the shop's close
 * button while that screen shows.
 */
#include "app/autoplay/steps/FinishTutorialStep.h"

#include <string>

#include "app/autoplay/BotContext.h"

namespace app::autoplay {

StepOutcome FinishTutorialStep::Update(BotContext& context) {
    if (context.summary().result != AutoplaySummary::Result::Won)
        return StepOutcome::Done("nothing sold, so the tutorial still waits for a sale");
    const int level = context.game().GuideLevel();
    // At least, not exactly, so a profile already past the loop finishes at once: level 1 waits, 2
    // and 3 are done.
    if (level >= kLoopLevels)
        return StepOutcome::Done("the tutorial stands at level " + std::to_string(level));
    // The tutorial's panels sit on the HUD, under the shop screen.
    if (context.game().ShopScreenShowing()) m_Close.Tap(context, context.ui().Find("CloseButton"));
    return StepOutcome::Running();
}

std::string FinishTutorialStep::WaitingFor() const {
    return "the stored GuideLevel to reach " + std::to_string(kLoopLevels);
}

}  // namespace app::autoplay
