#pragma once

#include <optional>
#include <string>

#include "app/autoplay/AutoplayStep.h"
#include "app/autoplay/RouteFollower.h"

namespace app::autoplay {

// Walks to the site of the auction in progress along the streets: plans a way over the street graph, then
// steers along it with the look keys and W until the site's start screen shows.
class WalkToSiteStep : public AutoplayStep {
public:
    std::string_view name() const override { return "walk to site"; }
    double timeLimit() const override { return 300.0; }
    StepOutcome Update(BotContext& context) override;
    std::string WaitingFor() const override;

private:
    // Seconds at the arrival point without the start screen before giving up.
    static constexpr double kArrivalWait = 4.0;

    std::optional<RouteFollower> m_Route;
    std::string m_Site;
    std::optional<double> m_ArrivedAt;
};

}  // namespace app::autoplay
