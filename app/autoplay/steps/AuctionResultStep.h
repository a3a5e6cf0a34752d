#pragma once

#include "app/autoplay/AutoplayStep.h"

namespace app::autoplay {

// After the bidding: waits until the site has closed and the auction's status is stored (the tab button
// back, no auction in progress), then notes the coins and the stored status.
class AuctionResultStep : public AutoplayStep {
public:
    std::string_view name() const override { return "auction result"; }
    double timeLimit() const override { return 30.0; }
    StepOutcome Update(BotContext& context) override;
    std::string WaitingFor() const override;

private:
    std::string m_LastStatus;
};

}  // namespace app::autoplay
