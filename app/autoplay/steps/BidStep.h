#pragma once

#include <optional>
#include <vector>

#include "app/autoplay/AutoplayStep.h"
#include "app/autoplay/BiddingStrategy.h"

namespace engine::ui {
class Button;
}

namespace app::autoplay {

// Bids in the live auction with the raise buttons and the bid button, as the bidding strategy decides, until
// the auction ends; notes whether it was won and at what price.
class BidStep : public AutoplayStep {
public:
    std::string_view name() const override { return "bid"; }
    // The computer bidders need about 3 s a raise; from 35 to 70 that is a couple of minutes at most.
    double timeLimit() const override { return 240.0; }
    StepOutcome Update(BotContext& context) override;
    std::string WaitingFor() const override;

private:
    struct RaiseButton {
        int amount;
        engine::ui::Button* button;
    };
    struct Pending {
        double at;
        int before;
    };

    // The auction screen's raise buttons, by the amounts on their labels ("+5", "-10").
    static std::vector<RaiseButton> RaiseButtons(BotContext& context);
    static engine::ui::Button* BidButton(BotContext& context);
    bool TapButton(BotContext& context, engine::ui::Button* button);
    StepOutcome Finish(BotContext& context, bool won);

    BiddingStrategy m_Strategy;
    std::optional<int> m_LastPlayerPrice;
    std::optional<Pending> m_PendingBid;
    std::optional<Pending> m_PendingRaise;
    std::optional<int> m_LastSeenPrice;
    bool m_ToldCannotWin = false;
    int m_Bids = 0;
};

// The amount a raise button's label stands for: "+5" is 5, "-10" (or with a typographic minus) is -10;
// nothing for other labels.
std::optional<int> RaiseAmount(std::string_view label);

}  // namespace app::autoplay
