#include "game/shop/SaleLedger.h"

#include "game/common/CoinText.h"

void SaleLedger::RecordPurchase(int cost) {
    m_Open = true;
    m_UnitCost = cost;
    m_ItemsSold = 0;
    m_SoldTotal = 0;
}

void SaleLedger::RecordSale(int amount) {
    ++m_ItemsSold;
    m_SoldTotal += amount;
}

std::string SaleLedger::Summary() const {
    const std::string cost = "the unit cost " + CoinText(m_UnitCost);
    if (m_ItemsSold == 0) return "Nothing sold yet - " + cost;
    const std::string items = m_ItemsSold == 1 ? "1 item" : std::to_string(m_ItemsSold) + " items";
    const int result = profit();
    const std::string outcome = result >= 0 ? "profit " + CoinText(result) : "loss " + CoinText(-result);
    return "Sold " + items + " for " + CoinText(m_SoldTotal) + " - " + cost + ": " + outcome;
}
