/*
 * Plays the auction one tap at a time: each Update reads the board, settles the tap still awaiting
 * an answer, then asks the strategy whether to wait, change the raise or bid. The answer to a tap
 * is seen only through the board, so m_PendingBid and m_PendingRaise remember when it was made and
 * what the board showed. While either is open no new tap is made. The step ends through Finish,
 * when the lose screen shows or the auction screen is gone.
 */
#include "app/autoplay/steps/BidStep.h"

#include <algorithm>
#include <string>

#include "app/autoplay/BotContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/auction/AuctionUi.h"

namespace app::autoplay {

namespace {
// A tap that changed nothing by then was not taken (the screen was still fading in).
constexpr double kBidAnswerSeconds = 1.0;
// After this long without a change of the selected raise, the tap is given up and the strategy is
// asked again.
constexpr double kRaiseAnswerSeconds = 0.5;
// Compared without regard to letter case by ButtonsLabelled.
constexpr std::string_view kBidLabel = "BID";
}  // namespace

std::optional<int> RaiseAmount(std::string_view label) {
    const bool signedLabel =
        label.starts_with('+') || label.starts_with('-') || label.starts_with("\xE2\x88\x92");
    // The sign is what marks a raise button. Without this test a label such as "35$" would pass
    // for a raise of 35.
    if (!signedLabel) return std::nullopt;
    return FirstNumber(label);
}

std::vector<BidStep::RaiseButton> BidStep::RaiseButtons(BotContext& context) {
    std::vector<RaiseButton> found;
    const AuctionUi* screens = context.game().AuctionScreens();
    if (screens == nullptr) return found;
    // Limited to the auction screen, so signed numbers elsewhere in the interface are not taken
    // for raises.
    for (engine::ui::Button* button : context.ui().Buttons(screens->auctionScreen.Get())) {
        if (const std::optional<int> amount = RaiseAmount(context.ui().LabelOf(*button)))
            found.push_back({*amount, button});
    }
    return found;
}

engine::ui::Button* BidStep::BidButton(BotContext& context) {
    const AuctionUi* screens = context.game().AuctionScreens();
    if (screens == nullptr) return nullptr;
    const std::vector<engine::ui::Button*> bid =
        context.ui().ButtonsLabelled(kBidLabel, screens->auctionScreen.Get());
    return bid.empty() ? nullptr : bid.front();
}

bool BidStep::TapButton(BotContext& context, engine::ui::Button* button) {
    // False means no tap went out, and the callers then record nothing as pending, so the same
    // decision can be tried again on the next Update. A tap still under way also gives false.
    if (button == nullptr || context.input().tapping()) return false;
    const auto* element = dynamic_cast<const engine::ui::RectTransform*>(&button->transform());
    const std::optional<glm::vec2> point = element ? context.ui().TapPointOfControl(*element) : std::nullopt;
    if (!point) return false;
    context.input().Tap(*point);
    return true;
}

StepOutcome BidStep::Finish(BotContext& context, bool won) {
    AutoplaySummary& summary = context.summary();
    summary.result = won ? AutoplaySummary::Result::Won : AutoplaySummary::Result::Lost;
    const int price = m_LastSeenPrice.value_or(0);
    // A lost auction cost nothing, so the summary gets 0, while the message still names the last
    // price seen.
    summary.price = won ? price : 0;
    return StepOutcome::Done(std::string(won ? "won" : "lost") + " at a price of " + std::to_string(price) +
                             " after " + std::to_string(m_Bids) + " bids of ours");
}

StepOutcome BidStep::Update(BotContext& context) {
    const GameObserver& game = context.game();
    const double now = context.now();
    // Checked before the auction screen, so a showing lose screen settles the matter whatever
    // winStatus holds.
    if (game.LoseScreenShowing()) return Finish(context, false);
    if (!game.AuctionScreenShowing()) {
        const AuctionUi* screens = game.AuctionScreens();
        // With the auction screen gone, winStatus tells the result; without the screens object it
        // counts as lost.
        return Finish(context, screens != nullptr && screens->winStatus);
    }
    const std::optional<int> highest = game.HighestBid();
    const std::optional<int> selected = game.SelectedRaise();
    // Below the opening price the board cannot be showing this auction's price yet.
    if (!highest || *highest < context.summary().fee) return StepOutcome::Running();
    if (m_LastSeenPrice != highest) {
        // The first price is not logged, nor one that moves while a bid of ours is pending,
        // because the block below reports that one.
        if (m_LastSeenPrice && !m_PendingBid) context.Log(name(), "price " + std::to_string(*highest));
        m_LastSeenPrice = highest;
    }

    if (m_PendingBid) {
        // Waiting for the price to move keeps one bid from being tapped twice. With 40 on the
        // board at the tap, 45 answers it; if it still reads 40 after kBidAnswerSeconds, the bid
        // is dropped and the code goes on to decide again in this same Update.
        if (*highest != m_PendingBid->before) {
            m_LastPlayerPrice = highest;
            context.Log(name(), "our bid stands at " + std::to_string(*highest));
            m_PendingBid.reset();
        } else if (now - m_PendingBid->at > kBidAnswerSeconds) {
            m_PendingBid.reset();
        } else {
            return StepOutcome::Running();
        }
    }
    if (m_PendingRaise) {
        // No selected raise reads as 0, the same substitute used for view.selectedRaise, which is
        // where `before` comes from.
        if (selected.value_or(0) == m_PendingRaise->before && now - m_PendingRaise->at <= kRaiseAnswerSeconds)
            return StepOutcome::Running();
        m_PendingRaise.reset();
    }

    const AutoplaySummary& summary = context.summary();
    AuctionView view;
    view.openingPrice = summary.fee;
    view.highestBid = *highest;
    // The counter may be hidden with the rest of the on-foot interface; nothing is paid while bidding.
    view.coins = game.Coins().value_or(summary.coinsStart.value_or(0) - summary.fee);
    view.selectedRaise = selected.value_or(0);
    // We lead while the board still shows the price noted for our last bid: noted at 45, a board
    // of 50 means we were outbid. Before our first bid the optional is empty and never equals the
    // price.
    view.playerLeads = m_LastPlayerPrice == highest;
    // Told once per step, or the log would get this line on every Update.
    if (!BiddingStrategy::CanWin(view) && !view.playerLeads && !m_ToldCannotWin) {
        m_ToldCannotWin = true;
        context.Log(name(), std::to_string(view.coins) + " coins cannot win from a price of " +
                                std::to_string(*highest) + "; waiting for the end");
    }

    const BidDecision decision = m_Strategy.Decide(view);
    switch (decision.kind) {
        case BidDecision::Kind::Wait:
            break;
        case BidDecision::Kind::AdjustRaise: {
            const std::vector<RaiseButton> buttons = RaiseButtons(context);
            std::vector<int> amounts;
            for (const RaiseButton& button : buttons)
                amounts.push_back(button.amount);
            // One tap moves the raise by one button's amount, so a distant target takes several
            // rounds through m_PendingRaise. NextRaiseTap has to answer with one of the amounts
            // passed in, as the button is looked up by it.
            const std::optional<int> amount = NextRaiseTap(view.selectedRaise, decision.raise, amounts);
            if (!amount) break;
            const auto chosen = std::find_if(buttons.begin(), buttons.end(), [&](const RaiseButton& button) {
                return button.amount == *amount;
            });
            if (TapButton(context, chosen->button)) m_PendingRaise = Pending{now, view.selectedRaise};
            break;
        }
        case BidDecision::Kind::Bid:
            // If the button cannot be tapped now, nothing is counted or logged and the next Update
            // decides afresh.
            if (TapButton(context, BidButton(context))) {
                ++m_Bids;
                m_PendingBid = Pending{now, *highest};
                context.Log(name(), "bidding +" + std::to_string(decision.raise) + " on " +
                                        std::to_string(*highest) + " with " + std::to_string(view.coins) +
                                        " coins");
            }
            break;
    }
    return StepOutcome::Running();
}

std::string BidStep::WaitingFor() const {
    return "the auction to end (last price " +
           (m_LastSeenPrice ? std::to_string(*m_LastSeenPrice) : "unknown") + ", " + std::to_string(m_Bids) +
           " bids of ours)";
}

}  // namespace app::autoplay
