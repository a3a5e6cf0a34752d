#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/autoplay/Steering.h"

namespace app::autoplay {

// Walks a list of waypoints one after the other by steering towards each in turn. When the walker makes
// no headway for a while (a lamp post, a kerb), it backs off and turns aside before trying again; after
// several tries it gives up with a message.
class RouteFollower {
public:
    struct Settings {
        float arriveRadius = 1.0f;  // metres from a waypoint that count as reaching it
        float goalRadius = 0.6f;    // the same for the last one
        double stuckSeconds = 2.5;  // without getting 0.3 m closer
        float progressMetres = 0.3f;
        double recoverySeconds = 0.8;  // backing off and turning
        int maxRecoveries = 6;         // per waypoint
        SteeringSettings steering;
    };

    // What the keys do this frame.
    struct Keys {
        SteeringCommand steer;
        bool back = false;  // S, while backing off
    };

    explicit RouteFollower(std::vector<glm::vec3> waypoints)
        : RouteFollower(std::move(waypoints), Settings{}) {}
    RouteFollower(std::vector<glm::vec3> waypoints, Settings settings);

    // One frame: where the walker is and faces now, at game time `now`.
    Keys Update(const glm::vec3& position, const glm::vec3& facing, double now);

    bool arrived() const { return m_Next >= m_Waypoints.size(); }
    std::size_t nextWaypoint() const { return m_Next; }
    const std::vector<glm::vec3>& waypoints() const { return m_Waypoints; }
    // Why it gave up, once it has.
    const std::optional<std::string>& failure() const { return m_Failure; }

private:
    void StartLeg(const glm::vec3& position, double now);

    std::vector<glm::vec3> m_Waypoints;
    Settings m_Settings;
    std::size_t m_Next = 0;
    bool m_LegStarted = false;
    float m_BestDistance = 0.0f;
    double m_LastProgress = 0.0;
    double m_RecoveringUntil = -1.0;
    int m_Recoveries = 0;
    int m_RecoveryTurn = 1;
    std::optional<std::string> m_Failure;
};

}  // namespace app::autoplay
