/*
 * Runs a coin's flight as a chain of tweens: size change, hop, second size change, then the base
 * class's flight. Each stage is started by the completion of the one before, so the target, the
 * settings and the callback are kept in members for the stages that run after Animate has
 * returned.
 */
#include "sdk/menus/hud/CoinLerpAnim.h"

#include "engine/loop/Engine.h"

namespace VelmoraSDKSlim {

void CoinLerpAnim::Animate(const engine::ui::RectTransform& i_OriginalTransform,
                           engine::ui::RectTransform& i_TargetTransform,
                           const Animation::CoinLerpAnimData& i_LerpData, ArrivalCallback i_Callback) {
    CopyTarget(i_OriginalTransform);
    Animate(i_TargetTransform, i_LerpData, std::move(i_Callback));
}

void CoinLerpAnim::Animate(engine::ui::RectTransform& i_TargetTransform,
                           const Animation::CoinLerpAnimData& i_LerpData, ArrivalCallback i_Callback) {
    // Copied, because the stages read the settings after the caller's own copy, such as a
    // coroutine's parameter, may be gone.
    m_LerpData = i_LerpData;
    m_TargetTransform = &i_TargetTransform;
    m_Callback = std::move(i_Callback);
    if (!rectTransform) {
        Arrive(m_Callback);
        return;
    }
    InitialScale();
}

void CoinLerpAnim::InitialScale() {
    if (!rectTransform) return;
    // One number serves as width and height: an amount of 80 gives 80 by 80.
    TweenSize(glm::vec2(m_LerpData.InitialSizeDeltaAmount), m_LerpData.InitialSizeDeltaDuration)
        .SetEase(m_LerpData.InitialSizeDeltaEase)
        .OnComplete([this] { MoveOffset(); });
}

void CoinLerpAnim::MoveOffset() {
    engine::ui::RectTransform* rect = rectTransform.Get();
    if (rect == nullptr) return;
    // The offset is added to the position at the start of the hop: from (10, 20) an offset of (0,
    // 50) ends at (10, 70).
    engine::Engine::Get()
        .tweens()
        .To<glm::vec2>([rect] { return rect->anchoredPosition(); },
                       [rect](const glm::vec2& position) { rect->SetAnchoredPosition(position); },
                       glm::vec2(m_LerpData.MoveOffset), m_LerpData.MoveDuration)
        .SetRelative()
        .SetEase(m_LerpData.MoveEase)
        .SetTarget(*rect)
        .SetId(OwnTweenId())
        .OnComplete([this] { FinalScale(); });
}

void CoinLerpAnim::FinalScale() {
    if (!rectTransform) return;
    TweenSize(glm::vec2(m_LerpData.FinalSizeDeltaAmount), m_LerpData.FinalSizeDeltaDuration)
        .SetEase(m_LerpData.FinalSizeDeltaEase)
        .OnComplete([this] {
            // Looked up only now, so the coin flies to where the target is after the earlier
            // stages.
            if (const engine::ui::RectTransform* target = m_TargetTransform.Get()) {
                SpriteLerpAnim::Animate(*target, m_LerpData.FinalAnimData, m_Callback);
            } else {
                Arrive(m_Callback);
            }
        });
}

}  // namespace VelmoraSDKSlim
