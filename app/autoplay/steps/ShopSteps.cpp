/*
 * Walks the bot to the pawn shop and sells the loaded items there, a little further with each
 * Update. Both steps finish at once unless the summary's result is Won. The walking step plans one
 * route, follows it with held keys and ends when the shop screen shows; the selling step fails
 * without that screen, so it has to run after. Selling alternates between a tap and the check that
 * a cell has gone, adds to the sold totals in the shared summary and ends once the coin counter
 * agrees with them.
 */
#include "app/autoplay/steps/ShopSteps.h"

#include <cstdio>

#include "app/autoplay/BotContext.h"
#include "app/autoplay/steps/Walking.h"
#include "engine/core/Transform.h"
#include "game/player/vehicles/IdleVehicle.h"

namespace app::autoplay {

namespace {
// More than the shop's grid holds.
constexpr int kMostCells = 64;
constexpr double kTapRetrySeconds = 1.0;
constexpr float kStraightInWithin = 8.0f;
// From a vehicle's centre to a point clear of its nose or its tail.
constexpr float kClearOfTheVehicle = 3.8f;

// The point clear of the vehicle's nose or tail on the shorter way from `from` to `to`.
glm::vec3 RoundTheVehicle(const IdleVehicle& vehicle, const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 along = vehicle.transform().forward();
    along.y = 0.0f;
    // A vehicle pointing straight up or down leaves no level direction, and normalizing a zero
    // vector would give NaN, so +z stands in.
    along = glm::length(along) > 0.0f ? glm::normalize(along) : glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 centre = vehicle.transform().position();
    const glm::vec3 nose = centre + along * kClearOfTheVehicle;
    const glm::vec3 tail = centre - along * kClearOfTheVehicle;
    // Compares the whole detour by each end. With the centre at the origin, facing +z, from (2, 0,
    // 1) to (-2, 0, 5): by the nose about 3.4 + 2.3 = 5.8, by the tail about 5.2 + 9.0 = 14.2, so
    // the nose is taken.
    const float byNose = LevelDistance(from, nose) + LevelDistance(nose, to);
    const float byTail = LevelDistance(from, tail) + LevelDistance(tail, to);
    return byNose <= byTail ? nose : tail;
}
}  // namespace

StepOutcome WalkToShopStep::Update(BotContext& context) {
    if (context.summary().result != AutoplaySummary::Result::Won)
        return StepOutcome::Done("skipped: nothing was won");
    const GameObserver& game = context.game();
    // Checked before the walking body, so the step can end even when there is no body to steer.
    if (game.ShopScreenShowing()) {
        context.input().HoldKeys({});
        return StepOutcome::Done("in the pawn shop, its screen shows");
    }
    const engine::Transform* body = game.WalkingBody();
    const engine::Transform* eye = game.Eye();
    if (body == nullptr || eye == nullptr) {
        context.input().HoldKeys({});
        return StepOutcome::Running();
    }
    const glm::vec3 position = body->position();
    // Planned once, from where the body first appears; later frames only follow it.
    if (!m_Route) {
        const std::optional<SiteDestination> shop = game.Destination(kShop);
        if (!shop) return StepOutcome::Failed("the street graph has no node in front of the pawn shop");
        std::optional<std::vector<glm::vec3>> waypoints = game.Streets().Route(position, shop->entrance);
        if (!waypoints) return StepOutcome::Failed("the street graph does not lead to the pawn shop");
        // Out of a vehicle parked on the node in front: past its nose or its tail, whichever is shorter,
        // then straight in.
        if (LevelDistance(position, shop->entrance) < kStraightInWithin) {
            // The graph's route is dropped this close in, but it must still exist, since a missing
            // one has already failed the step. What remains is the arrival point, after one point
            // round the vehicle if one is parked.
            waypoints->clear();
            if (const IdleVehicle* vehicle = game.ParkedVehicle())
                waypoints->push_back(RoundTheVehicle(*vehicle, position, shop->arrival));
        }
        waypoints->push_back(shop->arrival);
        context.Log(name(),
                    "walking to the pawn shop over " + std::to_string(waypoints->size()) + " waypoints");
        m_Route.emplace(std::move(*waypoints));
    }
    const RouteFollower::Keys keys = m_Route->Update(position, body->forward(), context.now());
    if (m_Route->failure()) {
        context.input().HoldKeys({});
        return StepOutcome::Failed("on the way to the pawn shop: " + *m_Route->failure());
    }
    // Level eyes again after the loading.
    context.input().HoldKeys(WalkingAndTilting(keys, TiltTo(eye->forward(), 0.0f)));
    if (m_Route->arrived()) {
        // Keeps the time of the first arrival, so the wait for the screen is measured from there
        // and not restarted each frame.
        if (!m_ArrivedAt) m_ArrivedAt = context.now();
        if (context.now() - *m_ArrivedAt > kArrivalWait)
            return StepOutcome::Failed("reached the pawn shop's forecourt but its screen did not show");
    }
    return StepOutcome::Running();
}

std::string WalkToShopStep::WaitingFor() const {
    if (!m_Route) return "the walking player to appear";
    return "the shop screen (waypoint " + std::to_string(m_Route->nextWaypoint() + 1) + " of " +
           std::to_string(m_Route->waypoints().size()) + ")";
}

int SellItemsStep::ShowingCells(BotContext& context) const {
    int showing = 0;
    // Tries every index instead of stopping at the first miss, so a gap in the numbering does not
    // cut the count short.
    for (int i = 0; i < kMostCells; ++i) {
        if (context.ui().Find("Cell " + std::to_string(i)) != nullptr) ++showing;
    }
    return showing;
}

StepOutcome SellItemsStep::Update(BotContext& context) {
    AutoplaySummary& summary = context.summary();
    if (summary.result != AutoplaySummary::Result::Won) return StepOutcome::Done("skipped: nothing was won");
    if (!context.game().ShopScreenShowing()) return StepOutcome::Failed("the shop screen closed");
    // The baseline is taken before any tap; until the counter can be read, nothing is sold. The
    // cell count is compared with the loaded items only in that same frame.
    if (!m_CoinsBefore) {
        m_CoinsBefore = context.game().Coins();
        if (!m_CoinsBefore) return StepOutcome::Running();
        m_CellsBefore = ShowingCells(context);
        if (*m_CellsBefore != summary.itemsLoaded) {
            return StepOutcome::Failed("the shop offers " + std::to_string(*m_CellsBefore) + " items but " +
                                       std::to_string(summary.itemsLoaded) + " were loaded");
        }
    }
    const int cells = ShowingCells(context);
    if (m_PendingCells) {
        // Fewer cells than at the tap is the proof of a sale. With 5 cells at the tap and 4 now,
        // one item is counted at the offer remembered then, and the code goes on to the next tap
        // in this frame.
        if (cells < *m_PendingCells) {
            ++summary.itemsSold;
            summary.soldTotal += m_PendingOffer;
            context.Log(name(), "sold for " + std::to_string(m_PendingOffer) + " (" +
                                    std::to_string(summary.itemsSold) + " sold)");
            m_PendingCells.reset();
        } else if (context.now() - *m_LastTap < kTapRetrySeconds) {
            return StepOutcome::Running();
        }
        // No cell went within the retry time: the tap is forgotten, and the offer is read afresh
        // before tapping again.
        m_PendingCells.reset();
    }
    // Done needs the counter to match exactly: 500 coins before and sales of 120 and 80 must read
    // 700.
    if (cells == 0) {
        m_ExpectedCoins = *m_CoinsBefore + summary.soldTotal;
        const std::optional<int> coins = context.game().Coins();
        if (coins && *coins == *m_CoinsBefore + summary.soldTotal) {
            summary.coinsEnd = coins;
            return StepOutcome::Done("sold " + std::to_string(summary.itemsSold) + " items for " +
                                     std::to_string(summary.soldTotal) + ", " + std::to_string(*coins) +
                                     " coins");
        }
        return StepOutcome::Running();  // the counter may still be counting up
    }
    engine::ui::RectTransform* sell = context.ui().Find(kSellButton);
    const std::optional<std::string> offerText = context.ui().ReadText(kOffer);
    const std::optional<int> offer = offerText ? FirstNumber(*offerText) : std::nullopt;
    if (sell == nullptr || !offer || context.input().tapping()) return StepOutcome::Running();
    const std::optional<glm::vec2> point = context.ui().TapPointOfControl(*sell);
    if (!point) return StepOutcome::Running();
    context.input().Tap(*point);
    m_LastTap = context.now();
    // Remembers the count from before the tap; the totals stay untouched until a later frame sees
    // it drop.
    m_PendingCells = cells;
    m_PendingOffer = *offer;
    return StepOutcome::Running();
}

std::string SellItemsStep::WaitingFor() const {
    char text[160];
    std::snprintf(text, sizeof text, "the sales to go through and the coin counter to read %d",
                  m_ExpectedCoins);
    return text;
}

}  // namespace app::autoplay
