#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace app::autoplay {

// What a bot run found out, as its last output line reports it. The steps fill it in as they go.
struct AutoplaySummary {
    enum class Result { Won, Lost, Failed };

    Result result = Result::Failed;
    std::string auction;  // the place name of the auction signed in to
    int fee = 0;          // the sign-in fee (the opening price)
    int price = 0;        // the final price paid (0 when not won)
    std::optional<int> coinsStart;
    std::optional<int> coinsEnd;
    std::string statusKey;  // the preference key of that auction's status
    std::string status;     // the stored status string at the end
    // After a win: items carried into the pickup's bed, items sold at the pawn shop and what they fetched.
    int itemsLoaded = 0;
    int itemsSold = 0;
    int soldTotal = 0;
    // The tutorial level stored at the end.
    int guideLevel = 0;
    // Ads the bot saw, by kind ("interstitial", "rewarded", "app_open"); rewarded videos watched to the end
    // and the coins they paid.
    std::map<std::string, int> adsShown;
    int rewards = 0;
    int rewardCoins = 0;
    // Which buttons the paid videos were played from, and how often.
    static constexpr const char* kHudButton = "hud_button";
    static constexpr const char* kCashPopup = "cash_popup";
    std::map<std::string, int> rewardSources;
    // Why the run failed, and in which step.
    std::string failedStep;
    std::string failure;
};

// {"result": "won"|"lost"|"failed", "auction", "fee", "price", "coins_start", "coins_end", "status",
// "status_key", "items_loaded", "items_sold", "sold_total", "guide_level", "ads_shown", "rewards",
// "reward_coins", "reward_sources"} and, for a failed run, "failed_step" and "reason".
nlohmann::json ToJson(const AutoplaySummary& summary);

}  // namespace app::autoplay
