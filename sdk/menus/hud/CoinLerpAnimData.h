#pragma once

#include <glm/glm.hpp>

#include "engine/tween/Ease.h"
#include "sdk/menus/hud/TweenData.h"

namespace VelmoraSDKSlim::Animation {

// The stages of one flying coin: a size change where it appears, a hop by an offset, a second size change,
// then the flight to its target. Sizes are the width and height in interface units; durations in seconds.
struct CoinLerpAnimData {
    float InitialSizeDeltaAmount = 0.0f;
    float InitialSizeDeltaDuration = 0.0f;
    engine::Ease InitialSizeDeltaEase = engine::Ease::Linear;
    // Only x and y are used, relative to where the coin appeared.
    glm::vec3 MoveOffset{0.0f};
    float MoveDuration = 0.0f;
    engine::Ease MoveEase = engine::Ease::Linear;
    float FinalSizeDeltaAmount = 0.0f;
    float FinalSizeDeltaDuration = 0.0f;
    engine::Ease FinalSizeDeltaEase = engine::Ease::Linear;
    TweenData FinalAnimData;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("InitialSizeDeltaAmount", InitialSizeDeltaAmount);
        visitor("InitialSizeDeltaDuration", InitialSizeDeltaDuration);
        visitor("InitialSizeDeltaEase", InitialSizeDeltaEase);
        visitor("MoveOffset", MoveOffset);
        visitor("MoveDuration", MoveDuration);
        visitor("MoveEase", MoveEase);
        visitor("FinalSizeDeltaAmount", FinalSizeDeltaAmount);
        visitor("FinalSizeDeltaDuration", FinalSizeDeltaDuration);
        visitor("FinalSizeDeltaEase", FinalSizeDeltaEase);
        visitor("FinalAnimData", FinalAnimData);
    }
};

}  // namespace VelmoraSDKSlim::Animation
