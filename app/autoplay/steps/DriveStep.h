#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/autoplay/AutoplayStep.h"

namespace app::autoplay {

// Drives the vehicle at the wheel along the streets to the street node in front of a destination and stops
// there: W for gas, S to brake (and to reverse from a standstill), A and D to steer. A waypoint behind and
// not far (the pickup leaves a site facing on past it) is reached backwards, as a U-turn on a narrow street
// runs into the kerbs. When the vehicle makes no headway it backs off and tries again. At a site it stops
// past the street node, leaving the way from the node to the tailgate free to walk.
class DriveStep : public AutoplayStep {
public:
    // A named destination ("Pawn Shop"), or with an empty name the site where the won unit's items lie.
    explicit DriveStep(std::string destination) : m_Destination(std::move(destination)) {}
    static constexpr const char* kWonUnit = "";

    std::string_view name() const override { return "drive"; }
    double timeLimit() const override { return 240.0; }
    StepOutcome Update(BotContext& context) override;
    std::string WaitingFor() const override;

private:
    static constexpr float kCruiseSpeed = 9.0f;   // m/s on a straight
    static constexpr float kCornerSpeed = 4.0f;   // m/s near a waypoint
    static constexpr float kArriveRadius = 3.0f;  // metres from a waypoint
    static constexpr float kGoalRadius = 2.0f;    // metres from the last one
    static constexpr float kSlowDownRadius = 12.0f;
    static constexpr double kStuckSeconds = 3.0;
    static constexpr double kBackOffSeconds = 1.5;
    static constexpr int kMostBackOffs = 8;

    std::string m_Destination;
    std::vector<glm::vec3> m_Waypoints;
    std::size_t m_Next = 0;
    bool m_Planned = false;
    bool m_Stopping = false;
    float m_Best = 0.0f;
    double m_LastProgress = 0.0;
    double m_BackOffUntil = -1.0;
    int m_BackOffs = 0;
};

}  // namespace app::autoplay
