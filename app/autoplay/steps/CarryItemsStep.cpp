/*
 * Brings loose items one by one to the bed of the parked pickup, as a state machine that runs one
 * phase per Update. The usual round is Choose, Approach, Aim, PickUp, Carry, Drop, Settle and back
 * to Choose, which finishes once no loose item lies outside the bed. m_Item, m_ItemName and
 * m_Route carry the work from phase to phase. Phase changes go through Enter, because the time
 * limits count from m_PhaseStart. A tap's effect is never assumed: PickUp and Drop look at
 * HeldItem to see whether it worked.
 */
#include "app/autoplay/steps/CarryItemsStep.h"

#include <cstdio>
#include <limits>

#include "app/autoplay/BotContext.h"
#include "app/autoplay/steps/Walking.h"
#include "content/hud/GameHud.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/player/vehicles/IdleVehicle.h"
#include "game/storage/Collectable.h"

namespace app::autoplay {

namespace {

// The centre of the parked pickup's load bed and how far around it the pickup gathers its load.
struct Bed {
    // World position; the radius around it is measured in all three dimensions.
    glm::vec3 centre{0.0f};
    glm::vec3 truckForward{0.0f, 0.0f, 1.0f};
    float radius = 0.0f;
};

std::optional<Bed> BedOf(const GameObserver& game) {
    const IdleVehicle* vehicle = game.ParkedVehicle();
    if (vehicle == nullptr) return std::nullopt;
    // Without a truckPoint the vehicle's own position stands in for the bed.
    const engine::Transform& centre = vehicle->truckPoint ? *vehicle->truckPoint : vehicle->transform();
    return Bed{centre.position(), vehicle->transform().forward(), vehicle->radius};
}

// A sphere, not a box, so height counts too: with radius 2, an item 1.5 aside and 1.5 above is
// about 2.12 away and outside.
bool InBed(const Bed& bed, const Collectable& item) {
    return glm::length(item.transform().position() - bed.centre) <= bed.radius;
}

// Where the bot stands to drop an item: behind the tailgate, on the level of the ground.
glm::vec3 DropStand(const Bed& bed, float standOff) {
    glm::vec3 back = -bed.truckForward;
    back.y = 0.0f;
    // A flattened direction of zero length cannot be normalized, so a fixed direction replaces it.
    // For a truck facing (0, 0, 1) and a standOff of 2, the result is the centre moved by (0, 0,
    // -2).
    back = glm::length(back) > 0.0f ? glm::normalize(back) : glm::vec3(0.0f, 0.0f, -1.0f);
    return bed.centre + back * standOff;
}

const Collectable* LooseItemLookedAt(const GameObserver& game) {
    const engine::Transform* looked = game.LookedAt();
    if (looked == nullptr) return nullptr;
    // The crosshair may rest on a child of the item, so the Collectable is looked for upwards from
    // there.
    const Collectable* item = looked->gameObject().GetComponentInParent<Collectable>();
    if (item == nullptr) return nullptr;
    // Only items on the loose list count, which leaves out a Collectable that is looked at but not
    // free to take.
    for (const Collectable* loose : game.LooseItems()) {
        if (loose == item) return item;
    }
    return nullptr;
}

std::string Describe(const glm::vec3& point) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", point.x, point.y, point.z);
    return text;
}

}  // namespace

// Clearing m_LastTap lets the new phase tap at once, without waiting out the retry pause of the
// previous one.
void CarryItemsStep::Enter(Phase phase, double now) {
    m_Phase = phase;
    m_PhaseStart = now;
    m_LastTap.reset();
}

StepOutcome CarryItemsStep::Update(BotContext& context) {
    if (context.summary().result != AutoplaySummary::Result::Won)
        return StepOutcome::Done("skipped: nothing was won");
    const engine::Transform* body = context.game().WalkingBody();
    // With no walking body the keys are let go and the phase is kept, to resume when the body is
    // back. m_PhaseStart is not moved, so the phase's time limit runs on meanwhile.
    if (body == nullptr) {
        context.input().HoldKeys({});
        return StepOutcome::Running();
    }
    switch (m_Phase) {
        case Phase::Choose:
            return Choose(context, body->position());
        case Phase::Approach:
            return Approach(context, body->position(), body->forward());
        case Phase::Aim:
            return Aim(context);
        case Phase::PickUp:
            return PickUp(context);
        case Phase::Carry:
            return Carry(context, body->position(), body->forward());
        case Phase::Drop:
            return Drop(context);
        case Phase::Settle:
            return Settle(context);
    }
    return StepOutcome::Running();
}

// Each round starts here, and the failures that can be retried come back here, so this is where
// tries are counted and where the end is recognised.
StepOutcome CarryItemsStep::Choose(BotContext& context, const glm::vec3& position) {
    context.input().HoldKeys({});
    const std::optional<Bed> bed = BedOf(context.game());
    if (!bed) return StepOutcome::Failed("no parked pickup to load");
    if (const Collectable* held = context.game().HeldItem()) {
        // Something is already in the hand: take it to the bed first.
        m_Item = held;
        m_ItemName = held->itemDetails.itemName;
        // An empty route tells Carry to plan a new one from where the bot stands.
        m_Route.reset();
        Enter(Phase::Carry, context.now());
        return StepOutcome::Running();
    }
    const Collectable* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    int inBed = 0;
    for (const Collectable* item : context.game().LooseItems()) {
        if (InBed(*bed, *item)) {
            ++inBed;
            continue;
        }
        // Height is left out of the comparison, so the nearest item is the one nearest on the
        // level.
        const float distance = LevelDistance(position, item->transform().position());
        if (distance < best) {
            best = distance;
            nearest = item;
        }
    }
    if (nearest == nullptr) {
        // What lies in the bed now counts, should a drop have knocked an earlier item out and back in.
        context.summary().itemsLoaded = inBed;
        // An empty bed with nothing left outside means there was nothing to load, which is a
        // failure and not a finished job.
        if (inBed == 0) return StepOutcome::Failed("there were no items to load");
        return StepOutcome::Done(std::to_string(inBed) + " items lie in the pickup's bed");
    }
    // Tries are counted for one item in a row. The count goes up before the test, so exactly
    // kTriesPerItem attempts are made and the next visit fails.
    if (nearest != m_Item.Get()) m_Tries = 0;
    if (++m_Tries > kTriesPerItem) {
        return StepOutcome::Failed("could not get " + nearest->itemDetails.itemName + " into the bed in " +
                                   std::to_string(kTriesPerItem) + " tries");
    }
    m_Item = nearest;
    m_ItemName = nearest->itemDetails.itemName;
    const glm::vec3 at = nearest->transform().position();
    // The item itself is the route unless a longer way is needed: far from the site it goes over
    // the streets, through the entrance and arrival point; otherwise, beyond kWalkStraightWithin,
    // over the streets. If no street route is found in the second case, this straight line
    // remains.
    std::vector<glm::vec3> waypoints{at};
    const std::optional<SiteDestination> site = context.game().SiteNear(at);
    if (site && LevelDistance(position, site->arrival) > kInsideTheSite) {
        // Along the streets to the site's node, then straight in through its arrival point.
        if (auto streets = context.game().Streets().Route(position, site->entrance))
            waypoints = std::move(*streets);
        else
            waypoints.clear();
        waypoints.push_back(site->arrival);
        waypoints.push_back(at);
    } else if (LevelDistance(position, at) > kWalkStraightWithin) {
        if (auto streets = context.game().Streets().Route(position, at)) waypoints = std::move(*streets);
    }
    RouteFollower::Settings settings;
    // The walk ends within reach of the item rather than on top of it.
    settings.goalRadius = kReach;
    m_Route.emplace(std::move(waypoints), settings);
    context.Log(name(), "fetching " + m_ItemName + " at " + Describe(at));
    Enter(Phase::Approach, context.now());
    return StepOutcome::Running();
}

StepOutcome CarryItemsStep::Approach(BotContext& context, const glm::vec3& position,
                                     const glm::vec3& facing) {
    const Collectable* item = m_Item.Get();
    const engine::Transform* eye = context.game().Eye();
    // The item can vanish or the eye go missing between updates, so both are fetched anew each
    // time and a loss starts a new choice.
    if (item == nullptr || eye == nullptr) {
        Enter(Phase::Choose, context.now());
        return StepOutcome::Running();
    }
    const RouteFollower::Keys keys = m_Route->Update(position, facing, context.now());
    if (m_Route->failure()) {
        context.input().HoldKeys({});
        return StepOutcome::Failed("on the way to " + m_ItemName + ": " + *m_Route->failure());
    }
    const LookCommand tilt = TiltTo(eye->forward(), kApproachPitch);
    context.input().HoldKeys(WalkingAndTilting(keys, tilt));
    // Being within reach is enough even if waypoints remain. The walking keys stay held until Aim
    // replaces them on the next Update.
    if (m_Route->arrived() || LevelDistance(position, item->transform().position()) <= kReach)
        Enter(Phase::Aim, context.now());
    return StepOutcome::Running();
}

StepOutcome CarryItemsStep::Aim(BotContext& context) {
    const Collectable* item = m_Item.Get();
    const engine::Transform* eye = context.game().Eye();
    if (item == nullptr || eye == nullptr) {
        Enter(Phase::Choose, context.now());
        return StepOutcome::Running();
    }
    // Checked before turning further, so the view stops as soon as something can be taken. Letting
    // go of the keys then keeps the crosshair on it for the tap.
    if (const Collectable* looked = LooseItemLookedAt(context.game())) {
        // Any loose item under the crosshair will do; the nearest one is usually it.
        m_Item = looked;
        m_ItemName = looked->itemDetails.itemName;
        context.input().HoldKeys({});
        Enter(Phase::PickUp, context.now());
        return StepOutcome::Running();
    }
    const LookCommand look = AimAt(eye->position(), eye->forward(), item->transform().position(), 1.5f);
    context.input().HoldKeys(LookKeys(look));
    if (context.now() - m_PhaseStart > kAimSeconds) {
        context.Log(name(), "could not get " + m_ItemName + " under the crosshair; trying again");
        // Going through Choose makes the timeout cost one of the item's tries, which stops an item
        // that cannot be aimed at from holding the step for ever.
        Enter(Phase::Choose, context.now());
    }
    return StepOutcome::Running();
}

StepOutcome CarryItemsStep::PickUp(BotContext& context) {
    // What is really in the hand replaces the item aimed at, so the later phases follow the right
    // one.
    if (const Collectable* held = context.game().HeldItem()) {
        m_Item = held;
        m_ItemName = held->itemDetails.itemName;
        context.Log(name(), "picked up " + m_ItemName);
        m_Route.reset();
        Enter(Phase::Carry, context.now());
        return StepOutcome::Running();
    }
    // If the crosshair slips off or three seconds pass without a catch, aiming starts over with a
    // fresh time limit.
    if (LooseItemLookedAt(context.game()) == nullptr || context.now() - m_PhaseStart > 3.0) {
        Enter(Phase::Aim, context.now());
        return StepOutcome::Running();
    }
    // A short tap on the world (the HUD's bare touch area) picks up what the crosshair is on.
    return TapTheWorld(context);
}

StepOutcome CarryItemsStep::Carry(BotContext& context, const glm::vec3& position, const glm::vec3& facing) {
    const engine::Transform* eye = context.game().Eye();
    const std::optional<Bed> bed = BedOf(context.game());
    if (!bed) return StepOutcome::Failed("the parked pickup is gone");
    if (context.game().HeldItem() == nullptr || eye == nullptr) {
        context.Log(name(), m_ItemName + " slipped from the hand on the way");
        Enter(Phase::Choose, context.now());
        return StepOutcome::Running();
    }
    // Planned once per carry; later updates only follow it.
    if (!m_Route) {
        const glm::vec3 stand = DropStand(*bed, kDropStandOff);
        std::optional<std::vector<glm::vec3>> waypoints;
        const std::optional<SiteDestination> site = context.game().SiteNear(position);
        // Inside a site the streets are joined at its entrance, so the route becomes arrival
        // point, entrance, street waypoints, stand. Elsewhere it starts from the bot's position.
        if (site && LevelDistance(position, site->arrival) <= kInsideTheSite) {
            // Out of the site the way in, then along the street to the pickup.
            waypoints = context.game().Streets().Route(site->entrance, stand);
            if (waypoints) waypoints->insert(waypoints->begin(), {site->arrival, site->entrance});
        } else {
            waypoints = context.game().Streets().Route(position, stand);
            // Close to the stand the street route is replaced by a straight line, which avoids a
            // detour to the nearest street.
            if (waypoints && LevelDistance(position, stand) < kWalkStraightWithin)
                waypoints = std::vector<glm::vec3>{stand};
        }
        if (!waypoints)
            return StepOutcome::Failed("the streets do not lead to the pickup at " + Describe(stand));
        RouteFollower::Settings settings;
        settings.goalRadius = 0.3f;
        m_Route.emplace(std::move(*waypoints), settings);
        context.Log(name(), "carrying " + m_ItemName + " to the pickup over " +
                                std::to_string(m_Route->waypoints().size()) + " waypoints");
    }
    const RouteFollower::Keys keys = m_Route->Update(position, facing, context.now());
    if (m_Route->failure()) {
        context.input().HoldKeys({});
        return StepOutcome::Failed("carrying " + m_ItemName + ": " + *m_Route->failure());
    }
    context.input().HoldKeys(WalkingAndTilting(keys, TiltTo(eye->forward(), kCarryPitch)));
    // m_Item stays set, as Drop and Settle still need to know where the item is.
    if (m_Route->arrived()) Enter(Phase::Drop, context.now());
    return StepOutcome::Running();
}

StepOutcome CarryItemsStep::Drop(BotContext& context) {
    const engine::Transform* eye = context.game().Eye();
    const std::optional<Bed> bed = BedOf(context.game());
    const Collectable* item = m_Item.Get();
    if (!bed || eye == nullptr || item == nullptr) return StepOutcome::Failed("lost the pickup or the item");
    // An empty hand is the sign that the drop happened. Where the item ended up is left for Settle
    // to judge.
    if (context.game().HeldItem() == nullptr) {
        context.input().HoldKeys({});
        Enter(Phase::Settle, context.now());
        return StepOutcome::Running();
    }
    const LookCommand look = LookTowards(eye->position(), eye->forward(), bed->centre, kCarryPitch, 1.5f);
    context.input().HoldKeys(LookKeys(look));
    // The item must hang within 1.0 of the centre on the level and more than 0.3 above it: over a
    // bed centre at height 1.0, an item at 1.4 qualifies and one at 1.2 does not.
    const bool overBed = LevelDistance(item->transform().position(), bed->centre) < 1.0f &&
                         item->transform().position().y > bed->centre.y + 0.3f;
    const bool waitedLongEnough = context.now() - m_PhaseStart > 6.0;
    // After six seconds the item is dropped even if the aim or position is not right. Should it
    // land outside, Settle logs that and Choose fetches it again.
    if (!(look.aimed && overBed) && !waitedLongEnough) return StepOutcome::Running();
    return TapTheWorld(context);
}

// Shared by PickUp and Drop, since the same tap takes or lets go depending on the hand. It returns
// Running whether it tapped or held back; the caller sees the effect in HeldItem on a later
// Update.
StepOutcome CarryItemsStep::TapTheWorld(BotContext& context) {
    // The pause gives the game time to react. A second tap too early could undo the first,
    // dropping what was just picked up.
    if (context.input().tapping() || (m_LastTap && context.now() - *m_LastTap < kTapRetrySeconds))
        return StepOutcome::Running();
    const engine::ui::RectTransform* area = context.ui().Find(content::kHudTouchAreaName);
    const std::optional<glm::vec2> point = area != nullptr ? context.ui().TapPoint(*area) : std::nullopt;
    if (!point) return StepOutcome::Failed("the HUD's touch area is not there to tap");
    context.input().Tap(*point);
    m_LastTap = context.now();
    return StepOutcome::Running();
}

StepOutcome CarryItemsStep::Settle(BotContext& context) {
    context.input().HoldKeys({});
    // The item may still be falling or rolling, so its position is read only after this wait.
    if (context.now() - m_PhaseStart < kSettleSeconds) return StepOutcome::Running();
    const std::optional<Bed> bed = BedOf(context.game());
    const Collectable* item = m_Item.Get();
    if (!bed) return StepOutcome::Failed("the parked pickup is gone");
    if (item != nullptr && InBed(*bed, *item)) {
        // Counts drops for the log and WaitingFor only. An item knocked out and loaded again
        // counts twice here, while itemsLoaded comes from the fresh count in Choose.
        ++m_Loaded;
        context.Log(name(), m_ItemName + " lies in the bed at " + Describe(item->transform().position()) +
                                " (" + std::to_string(m_Loaded) + " drops into the bed)");
    } else if (item != nullptr) {
        context.Log(name(),
                    m_ItemName + " fell outside the bed, at " + Describe(item->transform().position()));
    }
    Enter(Phase::Choose, context.now());
    return StepOutcome::Running();
}

std::string CarryItemsStep::WaitingFor() const {
    // Indexed by the numeric value of m_Phase, so the texts must stay in the order of the Phase
    // enum, and a new phase needs its text at the matching place.
    static constexpr const char* kPhases[] = {"choosing an item",  "walking up to", "aiming at",
                                              "picking up",        "carrying",      "dropping",
                                              "watching it settle"};
    return std::string(kPhases[static_cast<int>(m_Phase)]) + " " + m_ItemName + " (" +
           std::to_string(m_Loaded) + " dropped into the bed so far)";
}

}  // namespace app::autoplay
