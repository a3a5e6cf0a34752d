/*
 * Turns the summary into a JSON object whose main keys are present whatever the result, with two
 * more for a failed run.
 */
#include "app/autoplay/AutoplaySummary.h"

namespace app::autoplay {

namespace {
const char* ResultName(AutoplaySummary::Result result) {
    switch (result) {
        case AutoplaySummary::Result::Won:
            return "won";
        case AutoplaySummary::Result::Lost:
            return "lost";
        case AutoplaySummary::Result::Failed:
            return "failed";
    }
    // Reached only by a value outside the enum, which then reads as a failure.
    return "failed";
}

// An unset number becomes null, so coins that were never noted differ from a balance of 0.
nlohmann::json OptionalNumber(const std::optional<int>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}
}  // namespace

nlohmann::json ToJson(const AutoplaySummary& summary) {
    // The library's default object type sorts its keys, so they are not held in the order written
    // here. The maps become nested objects, and an empty one is {}.
    nlohmann::json json{{"result", ResultName(summary.result)},
                        {"auction", summary.auction},
                        {"fee", summary.fee},
                        {"price", summary.price},
                        {"coins_start", OptionalNumber(summary.coinsStart)},
                        {"coins_end", OptionalNumber(summary.coinsEnd)},
                        {"status", summary.status},
                        {"status_key", summary.statusKey},
                        {"items_loaded", summary.itemsLoaded},
                        {"items_sold", summary.itemsSold},
                        {"sold_total", summary.soldTotal},
                        {"guide_level", summary.guideLevel},
                        {"ads_shown", summary.adsShown},
                        {"rewards", summary.rewards},
                        {"reward_coins", summary.rewardCoins},
                        {"reward_sources", summary.rewardSources}};
    // The result starts out as Failed, so a summary that was never given another one carries these
    // keys too, with empty texts if no reason was set.
    if (summary.result == AutoplaySummary::Result::Failed) {
        json["failed_step"] = summary.failedStep;
        json["reason"] = summary.failure;
    }
    return json;
}

}  // namespace app::autoplay
