#pragma once

#include <string>

#include "sdk/core/singleton/Singleton.h"

// What the player paid for the unit last won (its opening price and the final bid) and what its items have
// fetched at the pawn shop since, so the shop can tell a profit from a loss. An open account is stored
// under kStoreKey as it changes, so a game that quits between the win and the last sale takes it up again
// on the next launch, as its unsold items are.
class SaleLedger : public VelmoraSDKSlim::Singleton<SaleLedger> {
public:
    static constexpr const char* kStoreKey = "SaleLedger";

    // A won unit opens a new account at what it cost.
    void RecordPurchase(int cost);
    void RecordSale(int amount);

    // A unit has been bought and not every item of it is sold yet.
    bool isOpen() const { return m_Open; }
    // The stock ran out: the account is settled.
    void Close();

    int unitCost() const { return m_UnitCost; }
    int itemsSold() const { return m_ItemsSold; }
    int soldTotal() const { return m_SoldTotal; }
    int profit() const { return m_SoldTotal - m_UnitCost; }

    // "Sold 3 items for 240 - the unit cost 107: profit 133" (or "loss 20").
    std::string Summary() const;

protected:
    // Takes up a stored open account; one that cannot be read is reported and left closed.
    void OnAwakeEvent() override;

private:
    void Store() const;

    bool m_Open = false;
    int m_UnitCost = 0;
    int m_ItemsSold = 0;
    int m_SoldTotal = 0;
};
