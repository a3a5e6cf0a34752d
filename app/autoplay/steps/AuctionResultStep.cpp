/*
 * Holds the run until the auction is settled and its outcome can be read back, then writes the
 * final coins and stored status into the summary, where the stored status can overrule a win seen
 * on screen.
 */
#include "app/autoplay/steps/AuctionResultStep.h"

#include "app/autoplay/BotContext.h"
#include "content/interface/HudClockAndTab.h"

namespace app::autoplay {

StepOutcome AuctionResultStep::Update(BotContext& context) {
    const GameObserver& game = context.game();
    AutoplaySummary& summary = context.summary();
    // Refreshed before the early returns, so that WaitingFor reports the current status.
    m_LastStatus = game.StoredStatus(summary.statusKey);
    if (game.AuctionInProgress() != nullptr || m_LastStatus == "Signed") return StepOutcome::Running();
    // The HUD comes back with the on-foot player; its counter then shows what is left.
    if (context.ui().Find(content::kTabButtonName) == nullptr) return StepOutcome::Running();
    const std::optional<int> coins = game.Coins();
    if (!coins) return StepOutcome::Running();
    summary.coinsEnd = coins;
    summary.status = m_LastStatus;
    // A win stands only with the status "Completed". Changing the result to Lost also makes
    // CarryItemsStep skip its loading, since it checks for Won.
    if (summary.result == AutoplaySummary::Result::Won && m_LastStatus != "Completed") {
        summary.result = AutoplaySummary::Result::Lost;
        return StepOutcome::Done("the win showed on the screen, but the stored status of " + summary.auction +
                                 " is \"" + m_LastStatus + "\"; counted as lost");
    }
    return StepOutcome::Done(summary.auction + " is \"" + m_LastStatus + "\", " + std::to_string(*coins) +
                             " coins left");
}

std::string AuctionResultStep::WaitingFor() const {
    return "the site to close and the status to be stored (now \"" + m_LastStatus + "\")";
}

}  // namespace app::autoplay
