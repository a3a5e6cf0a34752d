#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "sdk/menus/hud/CoinLerpAnimData.h"
#include "sdk/menus/hud/SpriteLerpAnim.h"

namespace VelmoraSDKSlim {

// The pooled coin sprite of a payout: grows or shrinks where it appears, hops by an offset, changes size
// again, then flies to its target. Each stage starts when the one before completes.
class CoinLerpAnim : public SpriteLerpAnim {
public:
    using SpriteLerpAnim::Animate;

    // Runs the stages from the first; a coin without a rectangle arrives at once.
    void Animate(const engine::ui::RectTransform& i_OriginalTransform,
                 engine::ui::RectTransform& i_TargetTransform, const Animation::CoinLerpAnimData& i_LerpData,
                 ArrivalCallback i_Callback);
    void Animate(engine::ui::RectTransform& i_TargetTransform, const Animation::CoinLerpAnimData& i_LerpData,
                 ArrivalCallback i_Callback);

    void InitialScale();
    void MoveOffset();
    // The last size change, then the flight; a target gone by then makes the coin arrive at once.
    void FinalScale();

private:
    Animation::CoinLerpAnimData m_LerpData;
    engine::Ref<engine::ui::RectTransform> m_TargetTransform;
    ArrivalCallback m_Callback;
};

}  // namespace VelmoraSDKSlim
