#pragma once

#include <optional>
#include <string>

#include "app/autoplay/AutoplayStep.h"
#include "app/autoplay/RouteFollower.h"

namespace app::autoplay {

// Walks along the streets to the parking place and up to the parked pickup's driver door.
class WalkToPickupStep : public AutoplayStep {
public:
    static constexpr const char* kParking = "ParkingSpot";

    std::string_view name() const override { return "walk to pickup"; }
    double timeLimit() const override { return 300.0; }
    StepOutcome Update(BotContext& context) override;
    std::string WaitingFor() const override { return "reaching the pickup's driver door"; }

private:
    std::optional<RouteFollower> m_Route;
};

// Gets into the parked pickup: looks at its body until the enter button shows, then taps it; done once the
// exit button shows (the pickup has gathered what lies in its bed).
class EnterVehicleStep : public AutoplayStep {
public:
    std::string_view name() const override { return "enter pickup"; }
    double timeLimit() const override { return 30.0; }
    StepOutcome Update(BotContext& context) override;
    std::string WaitingFor() const override { return m_Waiting; }

private:
    std::optional<double> m_LastTap;
    std::string m_Waiting = "the enter button";
};

// Leaves the vehicle with the E key; done once the player walks again.
class LeaveVehicleStep : public AutoplayStep {
public:
    std::string_view name() const override { return "leave pickup"; }
    double timeLimit() const override { return 20.0; }
    StepOutcome Update(BotContext& context) override;
    std::string WaitingFor() const override { return "the on-foot player after pressing E"; }

private:
    std::optional<double> m_LastPress;
    bool m_Pressing = false;
};

}  // namespace app::autoplay
