#pragma once

#include <limits>

namespace VelmoraSDKSlim {

// One more of a stored counter (launches, attempts, wins, levels). A counter at the top of its range stays
// there: wrapping round would turn a veteran player into a first launch with a negative level.
constexpr int CountedOnceMore(int count) {
    return count == std::numeric_limits<int>::max() ? count : count + 1;
}

}  // namespace VelmoraSDKSlim
