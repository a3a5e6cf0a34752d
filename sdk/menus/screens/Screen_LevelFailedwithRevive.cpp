/*
 * Offers a revive for a rewarded video while a circle empties, and ends the level when the offer
 * lapses. OnEnable starts the countdown tween; pressing revive pauses it for the video, success
 * kills it and continues the level, and failure lets it run on. Declining and the end of the
 * countdown both lead to GameOver.
 */
#include "sdk/menus/screens/Screen_LevelFailedwithRevive.h"

#include "engine/tween/TweenSystem.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/core/gamestate/GameManager.h"
#include "sdk/menus/screens/ScreenSupport.h"

using VelmoraSDKSlim::AdsManager;
using VelmoraSDKSlim::GameManager;

void Screen_LevelFailedwithRevive::Awake() {
    MenuScreenBase::Awake();
    m_RVCircle = screen_support::FindPart<engine::ui::Image>(*this, "RV Circle");
    m_Revive = screen_support::FindPart<VelmoraSDKSlim::ExtendedButton>(*this, "Revive Button");
    m_NoThanks = screen_support::FindPart<engine::ui::Button>(*this, "No Thanks Button");
}

void Screen_LevelFailedwithRevive::OnEnable() {
    MenuScreenBase::OnEnable();
    const VelmoraSDKSlim::MenuVariablesEditor& settings = screen_support::MenuSettings();
    if (m_Revive) {
        m_Revive->SetInteractable(AdsManager::Instance().IsRewardVideoLoaded());
        m_Revive->onClick += engine::Bind(this, &Screen_LevelFailedwithRevive::OnReviveRvButton);
    }
    if (m_NoThanks) {
        m_NoThanks->onClick += engine::Bind(this, &Screen_LevelFailedwithRevive::OnNoThanksButtons);
        // Cancels a wait left over from an earlier opening, which would otherwise reveal the
        // button before its time.
        m_ShowNoThanks.Kill();
        m_ShowNoThanks =
            screen_support::HideForRealSeconds(m_NoThanks->gameObject(), settings.TimeToShowNoThanks);
    }
    // An old countdown has to stop before the circle is refilled, or two tweens would write the
    // same fill and the older one could end the level early.
    m_CircleTween.Kill();
    if (m_RVCircle) {
        engine::ui::Image& circle = *m_RVCircle;
        circle.SetFillAmount(1.0f);
        // The tween's callbacks hold this Ref and test it on each call, so a tween that outlives
        // the image does not touch a dead object.
        const engine::Ref<engine::ui::Image> target(&circle);
        // Linear easing makes the fill equal to the share of time left: after two fifths of
        // TimeToAllowRevive it stands at 0.6. Completion at 0 calls GameOver.
        m_CircleTween =
            engine::Engine::Get()
                .tweens()
                .To<float>([target] { return target ? target->fillAmount() : 0.0f; },
                           [target](const float& fill) {
                               if (target) target->SetFillAmount(fill);
                           },
                           0.0f, settings.TimeToAllowRevive)
                .SetEase(engine::Ease::Linear)
                .SetTarget(circle)
                .OnComplete(screen_support::CallWhileAlive(this, &Screen_LevelFailedwithRevive::GameOver));
    }
    m_CanClickButtons = true;
}

void Screen_LevelFailedwithRevive::OnDisable() {
    MenuScreenBase::OnDisable();
    if (m_Revive) m_Revive->onClick.Clear();
    if (m_NoThanks) m_NoThanks->onClick.Clear();
}

void Screen_LevelFailedwithRevive::OnReviveRvButton() {
    AdsManager& ads = AdsManager::Instance();
    if (!m_CanClickButtons || !ads.IsRewardVideoLoaded()) return;
    // Paused before the request, so a video that reports back at once finds the countdown already held.
    m_CircleTween.Pause();
    ads.ShowRewardVideo(screen_support::CallWhileAlive(this, &Screen_LevelFailedwithRevive::ReviveSuccess),
                        screen_support::CallWhileAlive(this, &Screen_LevelFailedwithRevive::ReviveFailed),
                        VelmoraSDKSlim::AdPlacements::LevelFailedReviveRV);
}

void Screen_LevelFailedwithRevive::ReviveSuccess() {
    m_CanClickButtons = false;
    // Stopped before the level continues, so that the countdown cannot run out and call GameOver
    // on a revived player.
    m_CircleTween.Kill(false);
    GameManager::Instance().LevelContinue();
    Close();
}

void Screen_LevelFailedwithRevive::ReviveFailed() {
    // Resumes the countdown rather than restarting it: a circle paused at 0.4 runs down from 0.4.
    m_CircleTween.Play();
}

void Screen_LevelFailedwithRevive::OnNoThanksButtons() {
    if (!m_CanClickButtons) return;
    m_CanClickButtons = false;
    GameOver();
}

void Screen_LevelFailedwithRevive::GameOver() {
    // Set here as well, because the countdown reaches this method without passing through
    // OnNoThanksButtons.
    m_CanClickButtons = false;
    GameManager::Instance().GameOver(true);
    m_CircleTween.Kill(false);
    Close();
}
