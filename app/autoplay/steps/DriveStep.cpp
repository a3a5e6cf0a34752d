/*
 * Plans a street route once, then on each update turns the vehicle's pose and speed into the set
 * of keys to hold. Planning fills the waypoint list, and m_Next walks along it as points come
 * within reach. The steering below it chooses forward or reverse from the heading error, while
 * m_Best and m_LastProgress record headway and trigger a timed back-off when it stalls. Once the
 * list is used up, or the vehicle is held up just short of its end, m_Stopping takes over and the
 * step ends at a standstill.
 */
#include "app/autoplay/steps/DriveStep.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "app/autoplay/BotContext.h"
#include "app/autoplay/Steering.h"
#include "engine/core/Transform.h"
#include "engine/input/Key.h"
#include "engine/vehicle/VehicleController.h"
#include "game/storage/Collectable.h"

namespace app::autoplay {

namespace {
// A waypoint further round than this and close by is reached in reverse.
constexpr float kReverseAboveDegrees = 110.0f;
// In metres. A waypoint behind but further off than this is reached by turning round forwards.
constexpr float kReverseWithin = 30.0f;
// Within this band neither A nor D is held, so small errors don't make the steering flick from
// side to side.
constexpr float kSteerToleranceDegrees = 3.0f;
// Slower than this counts as stopped.
constexpr float kStoppedSpeed = 0.3f;
// How far past the site's street node the pickup stops.
constexpr float kPastTheSite = 6.0f;
// Stuck closer than this to the last waypoint counts as there.
constexpr float kCloseEnough = 5.0f;
}  // namespace

StepOutcome DriveStep::Update(BotContext& context) {
    // This test comes before the destination is looked at, so a drive to a named place is skipped
    // as well when nothing was won.
    if (context.summary().result != AutoplaySummary::Result::Won)
        return StepOutcome::Done("skipped: nothing was won");
    const GameObserver& game = context.game();
    const engine::VehicleController* vehicle = game.DrivenVehicle();
    if (vehicle == nullptr) {
        // With no vehicle at the wheel the keys are let go, so none stays held from an earlier
        // update, and the step waits. Planning waits too, as it starts from the vehicle's
        // position.
        context.input().HoldKeys({});
        return StepOutcome::Running();
    }
    const glm::vec3 position = vehicle->transform().position();
    const glm::vec3 forward = vehicle->transform().forward();
    const float speed = vehicle->forwardSpeed();
    const double now = context.now();
    if (!m_Planned) {
        std::optional<SiteDestination> destination;
        // Read before the site's name is stored in m_Destination below, because the flag is needed
        // again once the route is known.
        const bool toTheWonUnit = m_Destination.empty();
        if (toTheWonUnit) {
            const std::vector<const Collectable*> items = game.LooseItems();
            if (items.empty()) return StepOutcome::Failed("no won items lie anywhere to drive to");
            // The first loose item stands for all of them: the site near it becomes the
            // destination.
            destination = game.SiteNear(items.front()->transform().position());
            if (destination) m_Destination = destination->siteName;
        } else {
            destination = game.Destination(m_Destination);
        }
        if (!destination)
            return StepOutcome::Failed("the street graph has no node in front of " + m_Destination);
        std::optional<std::vector<glm::vec3>> route = game.Streets().Route(position, destination->entrance);
        if (!route) return StepOutcome::Failed("the streets do not lead to " + m_Destination);
        m_Waypoints = std::move(*route);
        if (toTheWonUnit) {
            // On past the node, so the street between the node and the tailgate stays free to walk.
            // The way the last leg runs: from the last waypoint that is not the node itself.
            glm::vec3 from = position;
            // Keeps the last point more than half a metre from the end, so a route that repeats
            // its end point still gives a direction. With points at z 0, 40 and 40, from is the
            // one at 0, travel points along +z and the added stop lies at 46.
            for (const glm::vec3& point : m_Waypoints) {
                if (LevelDistance(point, m_Waypoints.back()) > 0.5f) from = point;
            }
            glm::vec3 travel = m_Waypoints.back() - from;
            travel.y = 0.0f;
            // The vehicle is already at the node, so the way it faces stands in for the last leg.
            if (glm::length(travel) < 0.1f) travel = glm::vec3(forward.x, 0.0f, forward.z);
            // Normalizing a zero vector would divide by zero, so without a level direction no
            // point is added.
            if (glm::length(travel) > 0.0f)
                m_Waypoints.push_back(m_Waypoints.back() + glm::normalize(travel) * kPastTheSite);
        }
        m_Planned = true;
        m_Best = LevelDistance(position, m_Waypoints.front());
        m_LastProgress = now;
        std::string way;
        for (const glm::vec3& point : m_Waypoints) {
            char text[40];
            std::snprintf(text, sizeof text, " (%.0f, %.0f)", point.x, point.z);
            way += text;
        }
        char from[48];
        std::snprintf(from, sizeof from, "(%.1f, %.1f)", position.x, position.z);
        context.Log(name(), "driving from " + std::string(from) + " to " + m_Destination + " by" + way);
    }
    // A loop, so that several waypoints already within reach are passed in one update. Each
    // arrival clears the back-off count, which makes kMostBackOffs a limit per waypoint, and
    // measures m_Best afresh, since the old value belongs to the point just passed.
    while (m_Next < m_Waypoints.size()) {
        const bool last = m_Next + 1 == m_Waypoints.size();
        if (LevelDistance(position, m_Waypoints[m_Next]) > (last ? kGoalRadius : kArriveRadius)) break;
        ++m_Next;
        m_BackOffs = 0;
        if (m_Next < m_Waypoints.size()) m_Best = LevelDistance(position, m_Waypoints[m_Next]);
        m_LastProgress = now;
    }
    // The flag matters when the vehicle is held up short of the end: m_Next still points at the
    // last waypoint then, and without the flag the driving below would resume.
    if (m_Next >= m_Waypoints.size() || m_Stopping) {
        m_Stopping = true;
        // Brake to a standstill; S at a standstill would reverse, so it is let go then.
        if (std::abs(speed) > kStoppedSpeed) {
            // The pedal against the direction of rolling, so a vehicle rolling backwards is braked
            // with W.
            context.input().HoldKeys({speed > 0.0f ? engine::Key::S : engine::Key::W, engine::Key::Space});
            return StepOutcome::Running();
        }
        context.input().HoldKeys({});
        return StepOutcome::Done("stopped in front of " + m_Destination);
    }

    const glm::vec3& target = m_Waypoints[m_Next];
    const float distance = LevelDistance(position, target);
    // Only a gain of more than half a metre on the best distance counts as headway: from a best of
    // 20.0, 19.6 changes nothing and 19.4 restarts the stuck clock. Jitter on the spot therefore
    // can't hide that the vehicle is stuck.
    if (distance < m_Best - 0.5f) {
        m_Best = distance;
        m_LastProgress = now;
    }
    std::set<engine::Key> keys;
    const float error = HeadingError(position, forward, target);
    if (now < m_BackOffUntil) {
        // Back away, turning the other way from where the target lies.
        keys = {engine::Key::S, error > 0.0f ? engine::Key::A : engine::Key::D};
        context.input().HoldKeys(keys);
        return StepOutcome::Running();
    }
    if (now - m_LastProgress > kStuckSeconds) {
        if (m_Next + 1 == m_Waypoints.size() && distance < kCloseEnough) {
            // Held up just short of the stopping point (a kerb): this is near enough.
            m_Stopping = true;
            return StepOutcome::Running();
        }
        // Counted before the test, so eight back-offs are made for one waypoint and the ninth call
        // for one fails the step.
        if (++m_BackOffs > kMostBackOffs) {
            char message[160];
            std::snprintf(
                message, sizeof message,
                "stuck %.1f m before waypoint %zu of %zu at (%.1f, %.1f) on the way to %s, at (%.1f, %.1f)",
                distance, m_Next + 1, m_Waypoints.size(), target.x, target.z, m_Destination.c_str(),
                position.x, position.z);
            return StepOutcome::Failed(message);
        }
        m_BackOffUntil = now + kBackOffSeconds;
        // Set ahead to the end of the back-off, so reversing doesn't use up the stuck time: stuck
        // at 10.0, the vehicle backs off until 11.5 and, without headway, counts as stuck again
        // after 14.5.
        m_LastProgress = m_BackOffUntil;
        // Backing away can lengthen the distance, so headway is measured from here and not from
        // the earlier best.
        m_Best = distance;
        return StepOutcome::Running();
    }
    const bool reverse = std::abs(error) > kReverseAboveDegrees && distance < kReverseWithin;
    if (reverse) {
        // Backwards the rear leads: steer so it swings towards the target.
        const float rearError = error > 0.0f ? error - 180.0f : error + 180.0f;
        // The keys are swapped against forward driving. An error of 170 gives a rear error of -10
        // and holds D; an error of -170 gives 10 and holds A.
        if (rearError > kSteerToleranceDegrees) keys.insert(engine::Key::A);
        if (rearError < -kSteerToleranceDegrees) keys.insert(engine::Key::D);
        // Speed is negative in reverse, so S is let go once the vehicle runs backwards at corner
        // speed.
        if (speed > -kCornerSpeed) keys.insert(engine::Key::S);
    } else {
        if (error > kSteerToleranceDegrees) keys.insert(engine::Key::D);
        if (error < -kSteerToleranceDegrees) keys.insert(engine::Key::A);
        const bool last = m_Next + 1 == m_Waypoints.size();
        const float wanted =
            (distance < kSlowDownRadius || std::abs(error) > 30.0f || (last && distance < 20.0f))
                ? kCornerSpeed
                : kCruiseSpeed;
        if (speed < wanted) keys.insert(engine::Key::W);
        // Between the wanted speed and 2 above it neither pedal is held and the vehicle coasts. At
        // corner speed that means gas below 4, coasting from 4 to 6 and braking above 6.
        if (speed > wanted + 2.0f) keys.insert(engine::Key::S);
    }
    context.input().HoldKeys(keys);
    return StepOutcome::Running();
}

// The name is empty until planning fills it in for the won unit, hence the general phrase.
std::string DriveStep::WaitingFor() const {
    const std::string destination = m_Destination.empty() ? "the won unit's site" : m_Destination;
    return "the vehicle to reach " + destination + " (waypoint " + std::to_string(m_Next + 1) + " of " +
           std::to_string(m_Waypoints.size()) + ")";
}

}  // namespace app::autoplay
