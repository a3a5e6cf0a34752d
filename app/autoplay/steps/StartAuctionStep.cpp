/*
 * Taps the start screen's button, again after a pause if need be, until the auction screen shows.
 */
#include "app/autoplay/steps/StartAuctionStep.h"

#include "app/autoplay/BotContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/auction/AuctionUi.h"

namespace app::autoplay {

StepOutcome StartAuctionStep::Update(BotContext& context) {
    const GameObserver& game = context.game();
    if (game.AuctionScreenShowing()) {
        // The bid is optional; without one the message just leaves out the price.
        const std::optional<int> price = game.HighestBid();
        return StepOutcome::Done("the bidding started" +
                                 (price ? " at " + std::to_string(*price) : std::string()));
    }
    const AuctionUi* screens = game.AuctionScreens();
    if (screens == nullptr || !game.StartScreenShowing()) return StepOutcome::Running();
    // The search is confined to the start screen, so a button with the same label elsewhere is not
    // tapped.
    const std::vector<engine::ui::Button*> start =
        context.ui().ButtonsLabelled(kStart, screens->startScreen.Get());
    // If the cast yields null, Tap returns false and the next frame tries again.
    if (!start.empty())
        m_Tap.Tap(context, dynamic_cast<engine::ui::RectTransform*>(&start.front()->transform()));
    return StepOutcome::Running();
}

std::string StartAuctionStep::WaitingFor() const {
    return m_Tap.taps() == 0 ? "a \"Start\" button on the start screen that a tap reaches"
                             : "the auction screen after tapping \"Start\"";
}

}  // namespace app::autoplay
