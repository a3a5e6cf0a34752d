/*
 * Turns the walker's position, facing and time into key presses. Update first passes any reached
 * waypoints, then continues a running recovery, then checks for headway, and only then steers.
 * Times must not run backwards, since stalls and recoveries are measured between calls.
 */
#include "app/autoplay/RouteFollower.h"

#include <cstdio>

namespace app::autoplay {

RouteFollower::RouteFollower(std::vector<glm::vec3> waypoints, Settings settings)
    : m_Waypoints(std::move(waypoints)), m_Settings(settings) {}

void RouteFollower::StartLeg(const glm::vec3& position, double now) {
    m_LegStarted = true;
    m_BestDistance = LevelDistance(position, m_Waypoints[m_Next]);
    m_LastProgress = now;
    m_Recoveries = 0;
}

RouteFollower::Keys RouteFollower::Update(const glm::vec3& position, const glm::vec3& facing, double now) {
    if (m_Failure) return {};
    // Several waypoints may be reached in one frame (two nodes close together).
    while (!arrived()) {
        const bool last = m_Next + 1 == m_Waypoints.size();
        const float radius = last ? m_Settings.goalRadius : m_Settings.arriveRadius;
        if (LevelDistance(position, m_Waypoints[m_Next]) > radius) break;
        ++m_Next;
        m_LegStarted = false;
        // Reaching a waypoint while backing off ends the recovery at once.
        m_RecoveringUntil = -1.0;
    }
    if (arrived()) return {};
    if (!m_LegStarted) StartLeg(position, now);

    if (now < m_RecoveringUntil) {
        Keys keys;
        keys.back = true;
        keys.steer.turn = m_RecoveryTurn;
        return keys;
    }
    const float distance = LevelDistance(position, m_Waypoints[m_Next]);
    // Small gains add up: from a best of 5.0 m, 4.8 m is not yet progress, but 4.6 m is.
    if (distance < m_BestDistance - m_Settings.progressMetres) {
        m_BestDistance = distance;
        m_LastProgress = now;
    } else if (now - m_LastProgress > m_Settings.stuckSeconds) {
        // With the default of 6, the seventh stall on one leg fails, and Update then returns no
        // keys for good.
        if (m_Recoveries >= m_Settings.maxRecoveries) {
            const glm::vec3& at = m_Waypoints[m_Next];
            char message[160];
            std::snprintf(message, sizeof message,
                          "stuck %.1f m before waypoint %zu of %zu at (%.1f, %.1f, %.1f)", distance,
                          m_Next + 1, m_Waypoints.size(), at.x, at.y, at.z);
            m_Failure = message;
            return {};
        }
        ++m_Recoveries;
        // Alternate sides, so an obstacle hit off-centre is passed one way or the other.
        m_RecoveryTurn = (m_Recoveries % 2 == 1) ? 1 : -1;
        m_RecoveringUntil = now + m_Settings.recoverySeconds;
        // Backing off does not count as stalling: a stall at 10.0 s recovers until 10.8 s, and the
        // next can come only after 13.3 s.
        m_LastProgress = m_RecoveringUntil;
        m_BestDistance = distance;
        Keys keys;
        keys.back = true;
        keys.steer.turn = m_RecoveryTurn;
        return keys;
    }
    return Keys{Steer(position, facing, m_Waypoints[m_Next], m_Settings.steering), false};
}

}  // namespace app::autoplay
