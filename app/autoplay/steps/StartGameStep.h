#pragma once

#include "app/autoplay/AutoplayStep.h"
#include "app/autoplay/steps/Tapping.h"

namespace app::autoplay {

// The welcome screen of the level loop: one tap anywhere on it starts the game.
class StartGameStep : public AutoplayStep {
public:
    // The welcome screen's full-screen tap area.
    static constexpr const char* kTapToStart = "Tap To Start";

    std::string_view name() const override { return "start game"; }
    double timeLimit() const override { return 60.0; }
    StepOutcome Update(BotContext& context) override;
    std::string WaitingFor() const override;

private:
    RepeatedTap m_Tap;
};

}  // namespace app::autoplay
