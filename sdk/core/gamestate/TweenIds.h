#pragma once

#include <vector>

namespace VelmoraSDKSlim {

// Tween ids that a game reset leaves running.
class TweenIdsBase {
public:
    static constexpr int RateUsRays = -100;
    static constexpr int NoKillOnReset = -90;
    static constexpr int Default = -80;

    static inline const std::vector<int> IdsBase{RateUsRays, NoKillOnReset};
};

// The game's own surviving ids join here.
class TweenIds : public TweenIdsBase {
public:
    static constexpr int Example = 1;

    static inline const std::vector<int> Ids{Example};

    // The SDK's ids, then the game's.
    static const std::vector<int>& IdsToExcludeFromGameReset();
};

}  // namespace VelmoraSDKSlim
