#pragma once

#include "app/autoplay/AutoplayStep.h"
#include "app/autoplay/steps/Tapping.h"

namespace app::autoplay {

// Starts the bidding from the site's start screen with its "Start" button.
class StartAuctionStep : public AutoplayStep {
public:
    static constexpr const char* kStart = "Start";

    std::string_view name() const override { return "start auction"; }
    double timeLimit() const override { return 30.0; }
    StepOutcome Update(BotContext& context) override;
    std::string WaitingFor() const override;

private:
    RepeatedTap m_Tap{1.5};
};

}  // namespace app::autoplay
