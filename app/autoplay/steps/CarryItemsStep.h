#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "app/autoplay/AutoplayStep.h"
#include "app/autoplay/RouteFollower.h"
#include "engine/core/Ref.h"

class Collectable;

namespace app::autoplay {

// After a win: carries the won unit's items one by one to the parked pickup and drops each into its load
// bed. Per item: walk up to it, aim the view at it with the look keys, tap the world to pick it up, walk
// to behind the tailgate (along the streets when far) with the view tilted up (so the item hangs above the
// bed's walls), tap to let it fall into the bed and watch it come to rest there. An item that lands outside
// is fetched again.
class CarryItemsStep : public AutoplayStep {
public:
    std::string_view name() const override { return "load pickup"; }
    double timeLimit() const override { return 900.0; }
    StepOutcome Update(BotContext& context) override;
    std::string WaitingFor() const override;

private:
    enum class Phase { Choose, Approach, Aim, PickUp, Carry, Drop, Settle };

    // Within this of an item (on the level) the bot stops walking and aims.
    static constexpr float kReach = 1.6f;
    // Where the bot stands to drop: this far behind the bed's centre.
    static constexpr float kDropStandOff = 1.6f;
    // How far up the view tilts while carrying, to lift the item over the tailgate.
    static constexpr float kCarryPitch = 32.0f;
    static constexpr float kApproachPitch = -35.0f;
    static constexpr double kAimSeconds = 6.0;
    static constexpr double kTapRetrySeconds = 0.6;
    static constexpr double kSettleSeconds = 2.0;
    static constexpr int kTriesPerItem = 4;
    // Closer than this the bot walks straight, not by the streets (the pickup stands on the street node).
    static constexpr float kWalkStraightWithin = 25.0f;
    // Within this of a site's arrival point the bot counts as inside the site.
    static constexpr float kInsideTheSite = 12.0f;

    StepOutcome Choose(BotContext& context, const glm::vec3& position);
    StepOutcome Approach(BotContext& context, const glm::vec3& position, const glm::vec3& facing);
    StepOutcome Aim(BotContext& context);
    StepOutcome PickUp(BotContext& context);
    StepOutcome Carry(BotContext& context, const glm::vec3& position, const glm::vec3& facing);
    StepOutcome Drop(BotContext& context);
    StepOutcome Settle(BotContext& context);
    // A tap on the HUD's bare touch area, which the look ray takes as a tap on the world; one at a time.
    StepOutcome TapTheWorld(BotContext& context);
    void Enter(Phase phase, double now);

    Phase m_Phase = Phase::Choose;
    double m_PhaseStart = 0.0;
    std::optional<double> m_LastTap;
    engine::Ref<const Collectable> m_Item;
    std::string m_ItemName;
    int m_Tries = 0;
    std::optional<RouteFollower> m_Route;
    int m_Loaded = 0;  // drops seen landing in the bed
};

}  // namespace app::autoplay
