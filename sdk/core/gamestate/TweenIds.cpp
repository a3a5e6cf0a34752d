/*
 * Joins the SDK's and the game's spared tween ids once, on first use: -100, -90, then 1.
 */
#include "sdk/core/gamestate/TweenIds.h"

namespace VelmoraSDKSlim {

const std::vector<int>& TweenIds::IdsToExcludeFromGameReset() {
    static const std::vector<int> ids = [] {
        std::vector<int> joined = IdsBase;
        joined.insert(joined.end(), Ids.begin(), Ids.end());
        return joined;
    }();
    return ids;
}

}  // namespace VelmoraSDKSlim
