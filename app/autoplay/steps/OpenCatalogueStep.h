#pragma once

#include "app/autoplay/AutoplayStep.h"
#include "app/autoplay/steps/Tapping.h"

namespace app::autoplay {

// Opens the auction catalogue with the HUD's tab button.
class OpenCatalogueStep : public AutoplayStep {
public:
    std::string_view name() const override { return "open catalogue"; }
    double timeLimit() const override { return 30.0; }
    StepOutcome Update(BotContext& context) override;
    std::string WaitingFor() const override;

private:
    RepeatedTap m_Tap{1.5};
};

}  // namespace app::autoplay
