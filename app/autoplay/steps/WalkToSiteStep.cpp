/*
 * Walks the bot along the streets to the site of the auction in progress. The first Update with a
 * walking body plans the route and stores the site's name for later messages; the following ones
 * turn the follower's answer into held keys. The start screen ends the step whenever it shows,
 * while reaching the last waypoint only starts a limited wait for it.
 */
#include "app/autoplay/steps/WalkToSiteStep.h"

#include <cstdio>

#include "app/autoplay/BotContext.h"
#include "app/autoplay/steps/Walking.h"
#include "engine/core/Transform.h"
#include "engine/input/Key.h"

namespace app::autoplay {

namespace {
// Gives the level position only, leaving out the height: (12.34, 3.0, -5.0) becomes "(12.3,
// -5.0)".
std::string Describe(const glm::vec3& point) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", point.x, point.z);
    return text;
}
}  // namespace

StepOutcome WalkToSiteStep::Update(BotContext& context) {
    const GameObserver& game = context.game();
    if (game.StartScreenShowing()) {
        context.input().HoldKeys({});
        return StepOutcome::Done("arrived at " + m_Site + ", the start screen shows");
    }
    const engine::Transform* body = game.WalkingBody();
    if (body == nullptr) {
        // Fading, or the controls are off for a moment: stand still and wait.
        context.input().HoldKeys({});
        return StepOutcome::Running();
    }
    const glm::vec3 position = body->position();
    // The route outlives a moment without a body: walking then resumes on the same waypoints
    // instead of planning anew.
    if (!m_Route) {
        const std::optional<SiteDestination> site = game.SiteOfAuctionInProgress();
        if (!site) return StepOutcome::Failed("no auction in progress, so no site to walk to");
        m_Site = site->siteName;
        const StreetMap streets = game.Streets();
        std::optional<std::vector<glm::vec3>> waypoints = streets.Route(position, site->entrance);
        if (!waypoints) {
            return StepOutcome::Failed("the street graph does not connect " + Describe(position) + " with " +
                                       m_Site + " at " + Describe(site->entrance));
        }
        // The graph's route leads to the entrance; the arrival point is added as the last leg.
        waypoints->push_back(site->arrival);
        context.Log(name(), "walking to " + m_Site + " over " + std::to_string(waypoints->size()) +
                                " waypoints (" + std::to_string(streets.nodes().size()) +
                                " street nodes), from " + Describe(position) + " to " +
                                Describe(site->arrival));
        m_Route.emplace(std::move(*waypoints));
    }
    const RouteFollower::Keys keys = m_Route->Update(position, body->forward(), context.now());
    if (m_Route->failure()) {
        context.input().HoldKeys({});
        return StepOutcome::Failed("on the way to " + m_Site + ": " + *m_Route->failure());
    }
    context.input().HoldKeys(WalkingKeys(keys));
    if (m_Route->arrived()) {
        // Set once, so the wait counts from the first arrival even if later frames report it
        // again.
        if (!m_ArrivedAt) m_ArrivedAt = context.now();
        if (context.now() - *m_ArrivedAt > kArrivalWait) {
            return StepOutcome::Failed("reached the arrival point of " + m_Site + " at " +
                                       Describe(position) + " but its start screen did not show");
        }
    }
    return StepOutcome::Running();
}

std::string WalkToSiteStep::WaitingFor() const {
    if (!m_Route) return "the walking player to appear";
    // The index counts from zero, so 0 of 4 waypoints reads "waypoint 1 of 4".
    return "the start screen of " + m_Site + " (waypoint " + std::to_string(m_Route->nextWaypoint() + 1) +
           " of " + std::to_string(m_Route->waypoints().size()) + ")";
}

}  // namespace app::autoplay
