#pragma once

#include <optional>
#include <string>

#include "app/autoplay/AutoplayStep.h"
#include "app/autoplay/RouteFollower.h"

namespace app::autoplay {

// Walks along the streets to the pawn shop and into its forecourt until the shop screen shows.
class WalkToShopStep : public AutoplayStep {
public:
    static constexpr const char* kShop = "Pawn Shop";

    std::string_view name() const override { return "walk to shop"; }
    double timeLimit() const override { return 300.0; }
    StepOutcome Update(BotContext& context) override;
    std::string WaitingFor() const override;

private:
    static constexpr double kArrivalWait = 4.0;

    std::optional<RouteFollower> m_Route;
    std::optional<double> m_ArrivedAt;
};

// Sells everything on the shop screen: taps the detail panel's sell button while it shows, reading each
// offer first, until no cell is left; the coin counter must have grown by what the offers added up to.
class SellItemsStep : public AutoplayStep {
public:
    static constexpr const char* kSellButton = "SellButton";
    static constexpr const char* kOffer = "price";

    std::string_view name() const override { return "sell items"; }
    double timeLimit() const override { return 60.0; }
    StepOutcome Update(BotContext& context) override;
    std::string WaitingFor() const override;

private:
    int ShowingCells(BotContext& context) const;

    std::optional<int> m_CoinsBefore;
    std::optional<int> m_CellsBefore;
    // The sale tapped and not yet seen through: the cells then and the offer.
    std::optional<int> m_PendingCells;
    int m_PendingOffer = 0;
    std::optional<double> m_LastTap;
    int m_ExpectedCoins = 0;
};

}  // namespace app::autoplay
