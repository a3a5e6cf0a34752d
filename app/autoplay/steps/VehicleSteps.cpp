/*
 * Takes the bot to the parked pickup, into it and out again. All three steps finish at once unless
 * the summary's result is Won, and each works by polling the game on every Update and setting the
 * held keys or sending a tap. Walking ends at the driver door; entering needs the vehicle near
 * enough to look at, and leaving acts only while the exit button shows. That button together with
 * the walking body tells the steps whether the player is at the wheel or on foot.
 */
#include "app/autoplay/steps/VehicleSteps.h"

#include "app/autoplay/BotContext.h"
#include "app/autoplay/steps/Walking.h"
#include "content/vehicles/VehicleControls.h"
#include "engine/core/Transform.h"
#include "game/player/vehicles/IdleVehicle.h"

namespace app::autoplay {

namespace {
constexpr double kRetrySeconds = 1.0;
// The body height the bot looks at: the tailgate or the cab side, above the wheels.
constexpr float kBodyHeight = 0.15f;
}  // namespace

StepOutcome WalkToPickupStep::Update(BotContext& context) {
    if (context.summary().result != AutoplaySummary::Result::Won)
        return StepOutcome::Done("skipped: nothing was won");
    const GameObserver& game = context.game();
    const engine::Transform* body = game.WalkingBody();
    const IdleVehicle* vehicle = game.ParkedVehicle();
    if (body == nullptr || vehicle == nullptr) {
        context.input().HoldKeys({});
        return StepOutcome::Running();
    }
    const glm::vec3 position = body->position();
    if (!m_Route) {
        // The first spawn point serves as the door; a vehicle without any is approached at its own
        // position.
        const engine::Transform* spots = vehicle->spawnPoints.Get();
        const glm::vec3 door = spots != nullptr && spots->childCount() > 0 ? spots->GetChild(0)->position()
                                                                           : vehicle->transform().position();
        std::vector<glm::vec3> waypoints;
        // Neither a missing parking place nor a missing street route fails the step. The door is
        // appended in any case, so the route has at least that one waypoint.
        if (const std::optional<SiteDestination> parking = game.Destination(kParking)) {
            if (auto route = game.Streets().Route(position, parking->entrance)) waypoints = std::move(*route);
            waypoints.push_back(parking->arrival);
        }
        waypoints.push_back(door);
        RouteFollower::Settings settings;
        settings.goalRadius = 0.8f;
        m_Route.emplace(std::move(waypoints), settings);
        context.Log(name(), "walking to the pickup over " + std::to_string(m_Route->waypoints().size()) +
                                " waypoints");
    }
    const RouteFollower::Keys keys = m_Route->Update(position, body->forward(), context.now());
    if (m_Route->failure()) {
        context.input().HoldKeys({});
        return StepOutcome::Failed("on the way to the pickup: " + *m_Route->failure());
    }
    context.input().HoldKeys(WalkingKeys(keys));
    if (!m_Route->arrived()) return StepOutcome::Running();
    // Arrival releases the keys just set above; otherwise the body would go into the next step
    // with them still held.
    context.input().HoldKeys({});
    return StepOutcome::Done("at the pickup's driver door");
}

StepOutcome EnterVehicleStep::Update(BotContext& context) {
    if (context.summary().result != AutoplaySummary::Result::Won)
        return StepOutcome::Done("skipped: nothing was won");
    const GameObserver& game = context.game();
    // Both signs are required: the exit button is there and the walking body is gone.
    if (context.ui().Find(content::kExitCarButtonName) != nullptr && game.WalkingBody() == nullptr) {
        context.input().HoldKeys({});
        return StepOutcome::Done("at the wheel; the pickup took " + std::to_string(game.StockCount()) +
                                 " items aboard");
    }
    const IdleVehicle* vehicle = game.ParkedVehicle();
    const engine::Transform* eye = game.Eye();
    if (vehicle == nullptr || eye == nullptr || game.WalkingBody() == nullptr) {
        context.input().HoldKeys({});
        m_Waiting = "the parked pickup and the walking player";
        return StepOutcome::Running();
    }
    if (engine::ui::RectTransform* enter = context.ui().Find(content::kEnterCarButtonName)) {
        // Stops turning as soon as the button is found, so the view stays on the pickup while the
        // tap is sent.
        context.input().HoldKeys({});
        m_Waiting = "the tap on the enter button to take effect";
        // Leaves a tap time to work: after one at 10.0 the next is not sent before 11.0.
        if (context.input().tapping() || (m_LastTap && context.now() - *m_LastTap < kRetrySeconds))
            return StepOutcome::Running();
        if (const std::optional<glm::vec2> point = context.ui().TapPointOfControl(*enter)) {
            context.input().Tap(*point);
            m_LastTap = context.now();
        }
        return StepOutcome::Running();
    }
    // The enter button shows while the look ray rests on the pickup's body.
    m_Waiting = "the enter button while looking at the pickup";
    const glm::vec3 body = vehicle->transform().position() + glm::vec3(0.0f, kBodyHeight, 0.0f);
    context.input().HoldKeys(LookKeys(AimAt(eye->position(), eye->forward(), body, 2.0f)));
    return StepOutcome::Running();
}

StepOutcome LeaveVehicleStep::Update(BotContext& context) {
    if (context.summary().result != AutoplaySummary::Result::Won)
        return StepOutcome::Done("skipped: nothing was won");
    const GameObserver& game = context.game();
    // Comes before the check for being on foot, so the key is released even if the press has
    // already worked.
    if (m_Pressing) {
        // One frame down is a key press; let go so the next press is a new one.
        context.input().HoldKeys({});
        m_Pressing = false;
        return StepOutcome::Running();
    }
    // Done only when the walking body and the parked vehicle are both back and the exit button is
    // gone; a state in between keeps the step running.
    if (game.WalkingBody() != nullptr && game.ParkedVehicle() != nullptr &&
        context.ui().Find(content::kExitCarButtonName) == nullptr) {
        return StepOutcome::Done("on foot beside the pickup");
    }
    // E only while at the wheel: on foot it is the interaction key.
    const bool atTheWheel = context.ui().Find(content::kExitCarButtonName) != nullptr;
    // A press without effect is repeated once more than a second has passed, while the exit button
    // still shows.
    if (atTheWheel && (!m_LastPress || context.now() - *m_LastPress > kRetrySeconds)) {
        context.input().HoldKeys({engine::Key::E});
        m_Pressing = true;
        m_LastPress = context.now();
    }
    return StepOutcome::Running();
}

}  // namespace app::autoplay
