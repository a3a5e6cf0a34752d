#pragma once

#include "app/autoplay/AutoplayStep.h"
#include "app/autoplay/steps/Tapping.h"

namespace app::autoplay {

// After the first sale: closes the shop screen and reads the tutorial's closing panel, until the stored
// tutorial level is past the loop it teaches.
class FinishTutorialStep : public AutoplayStep {
public:
    // The levels of the first auction and the first sale.
    static constexpr int kLoopLevels = 2;

    std::string_view name() const override { return "finish tutorial"; }
    double timeLimit() const override { return 60.0; }
    StepOutcome Update(BotContext& context) override;
    std::string WaitingFor() const override;

private:
    RepeatedTap m_Close;
};

}  // namespace app::autoplay
