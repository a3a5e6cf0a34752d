#pragma once

#include "game/guide/tasks/GameStateChecks.h"
#include "game/guide/tasks/PolledTaskStep.h"

namespace engine {
class Transform;
}

// The tutorial's waiting steps, one per thing the player does in their first auction and sale.

// Done when the player stands at the site of the auction they signed in to; the step's object goes too.
class ReachAuctionPoint : public ListedTaskStep {
public:
    ReachAuctionPoint() : ListedTaskStep(0.25) {}

protected:
    bool IsComplete() const override;
    void OnCompleted() override;
};

class SignInAuction : public PolledTaskStep {
public:
    SignInAuction() : PolledTaskStep(1.0) {}

protected:
    bool IsComplete() const override;
};

class WinAuction : public ListedTaskStep {
public:
    WinAuction() : ListedTaskStep(1.0) {}

protected:
    bool IsComplete() const override;
};

// Done once the vehicle was entered with items in it.
class PackItemsOnCar : public ListedTaskStep {
public:
    PackItemsOnCar() : ListedTaskStep(1.0) {}

protected:
    bool IsComplete() const override;
    void OnCompleted() override;
};

class EnterCar : public PolledTaskStep {
public:
    EnterCar() : PolledTaskStep(1.0) {}

protected:
    bool IsComplete() const override;
};

// Done once the player has got out of the pickup with its load bed near the won unit: near enough to carry
// the goods over, as from the street in front of the site or its forecourt. Getting out anywhere else, or
// walking there without the pickup, leaves the step waiting.
class ParkAtWonUnit : public PolledTaskStep {
public:
    static constexpr float kDefaultDistance = guide_checks::kParkedByTheUnitMetres;

    // How near the load bed must stand to the won unit's goods, in metres on the level.
    float distanceValue = kDefaultDistance;

    ParkAtWonUnit() : PolledTaskStep(0.25) {}

protected:
    bool IsComplete() const override;
};

class GoToLocalPawnShop : public ListedTaskStep {
public:
    GoToLocalPawnShop() : ListedTaskStep(1.0) {}

protected:
    bool IsComplete() const override;
};

// Done on any change of the coins after the step started: a sale, but also a spend.
class SellItemsOnPawnShop : public ListedTaskStep {
public:
    engine::Ref<engine::Transform> pawnShop;
    // The coins on the step's first frame.
    int coin = 0;

    SellItemsOnPawnShop() : ListedTaskStep(1.0) {}

protected:
    void OnFirstFrame() override;
    // Never before the step has read the coins it compares with.
    bool IsComplete() const override;

private:
    bool m_CoinRead = false;
};
