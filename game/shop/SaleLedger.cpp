/*
 * Keeps the account of one unit in memory and mirrors it as JSON in the preferences.
 * RecordPurchase opens it with zeroed counters, RecordSale adds to it and Close ends it; these
 * three finish with Store, so the saved copy follows each change. OnAwakeEvent reads that copy
 * back, and Summary turns the counters into text.
 */
#include "game/shop/SaleLedger.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonText.h"
#include "engine/loop/Engine.h"
#include "game/common/CoinText.h"

void SaleLedger::OnAwakeEvent() {
    Singleton::OnAwakeEvent();
    engine::Engine& engine = engine::Engine::Get();
    if (!engine.prefs().HasKey(kStoreKey)) return;
    const std::string stored = engine.prefs().GetString(kStoreKey);
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // object and so fails the checks below.
    const nlohmann::json account = nlohmann::json::parse(stored, nullptr, false);
    const auto isCount = [&](const char* field) {
        // The object test comes first because value() throws on other JSON types; a missing field
        // falls back to null and is not an integer.
        return account.is_object() && account.value(field, nlohmann::json()).is_number_integer();
    };
    if (!isCount("cost") || !isCount("items_sold") || !isCount("sold_total")) {
        engine.log().Warning("The open account of the unit last won could not be read from '" +
                             std::string(kStoreKey) + "'; its sale summary starts afresh");
        return;
    }
    m_Open = true;
    m_UnitCost = account["cost"].get<int>();
    m_ItemsSold = account["items_sold"].get<int>();
    m_SoldTotal = account["sold_total"].get<int>();
}

void SaleLedger::RecordPurchase(int cost) {
    m_Open = true;
    m_UnitCost = cost;
    m_ItemsSold = 0;
    m_SoldTotal = 0;
    Store();
}

void SaleLedger::RecordSale(int amount) {
    ++m_ItemsSold;
    m_SoldTotal += amount;
    Store();
}

void SaleLedger::Close() {
    // The counters stay as they are, so Summary and profit still describe the settled unit until
    // the next purchase.
    m_Open = false;
    Store();
}

void SaleLedger::Store() const {
    engine::PreferenceStore& prefs = engine::Engine::Get().prefs();
    if (!m_Open) {
        // A closed account has no key at all, which is how the next launch knows there is nothing
        // to take up.
        prefs.DeleteKey(kStoreKey);
        return;
    }
    const nlohmann::json account = {
        {"cost", m_UnitCost}, {"items_sold", m_ItemsSold}, {"sold_total", m_SoldTotal}};
    prefs.SetString(kStoreKey, engine::DumpJsonText(account));
}

std::string SaleLedger::Summary() const {
    const std::string cost = "the unit cost " + CoinText(m_UnitCost);
    if (m_ItemsSold == 0) return "Nothing sold yet - " + cost;
    const std::string items = m_ItemsSold == 1 ? "1 item" : std::to_string(m_ItemsSold) + " items";
    const int result = profit();
    // The sign goes into the word: 87 sold against a cost of 107 is -20, written as a loss of 20.
    const std::string outcome = result >= 0 ? "profit " + CoinText(result) : "loss " + CoinText(-result);
    return "Sold " + items + " for " + CoinText(m_SoldTotal) + " - " + cost + ": " + outcome;
}
