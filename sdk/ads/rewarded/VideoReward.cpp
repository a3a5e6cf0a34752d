/*
 * Takes a button through waiting for a rewarded video, showing it and cooling down. RecheckVideo
 * starts the polling that unlocks the button; OnButtonPress notes the button in the static
 * videoReward and hands the ads manager two callbacks; DiamondVideoReward turns a finished video
 * into OnRewarded and then the cool-down. The two coroutines are stopped by the names they were
 * started under, so those strings must match wherever they appear. OnDisable and OnEnable pass the
 * time left to each other through the preference store.
 */
#include "sdk/ads/rewarded/VideoReward.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "sdk/ads/AdsManager.h"

namespace {
constexpr double kActivationCheckSeconds = 1.0;
constexpr double kCoolDownCheckSeconds = 0.1;  // how often the fill is redrawn
// The fill counts as empty below this.
constexpr float kEmptyFill = 0.001f;
}  // namespace

void VideoReward::OnEnable() {
    // Locked first, because neither path below has decided yet: a stored cool-down keeps it
    // locked, and otherwise ActivationCheck unlocks it once a video is loaded.
    SetPressable(false);
    if (coolDownTimer) {
        if (engine::ui::Image* image = coolDownImage.Get()) image->gameObject().SetActive(false);
        engine::PreferenceStore& prefs = engine::Engine::Get().prefs();
        if (!coolDownName.empty() && prefs.HasKey(coolDownName)) {
            // Only a sensible remainder is taken; a value a tester mistyped must not lock the button for
            // ever.
            const float left = std::clamp(prefs.GetFloat(coolDownName, 0.0f), 0.0f, float(coolDownSeconds));
            StartCoolDown(left);
            return;
        }
    }
    RecheckVideo();
}

void VideoReward::OnDisable() {
    // The sequences stop with the component; the time left is stored, so the cool-down goes on from there
    // when the button is back.
    if (m_IsCoolingDown && !coolDownName.empty())
        engine::Engine::Get().prefs().SetFloat(coolDownName, m_RemainingTime);
    // Cleared because no coroutine is left to count down; OnEnable sets it again through
    // StartCoolDown if a stored time is found.
    m_IsCoolingDown = false;
}

// The first check comes before any wait, so a video that is already loaded unlocks the button at
// once. The loop ends on success, which is why OnButtonPress asks the ads manager again.
engine::Coroutine VideoReward::ActivationCheck() {
    while (true) {
        m_RewardedVideoState = VelmoraSDKSlim::AdsManager::Instance().IsRewardVideoLoaded();
        SetPressable(m_RewardedVideoState);
        if (m_RewardedVideoState) co_return;
        co_await engine::WaitForSeconds(kActivationCheckSeconds);
    }
}

void VideoReward::SetPressable(bool pressable) {
    engine::ui::CanvasGroup* group = cbButton.Get();
    if (group == nullptr) return;
    group->SetInteractable(pressable);
    group->SetAlpha(pressable ? 1.0f : disableAlphaValue);
    group->SetBlocksRaycasts(pressable);
}

void VideoReward::OnButtonPress() {
    VelmoraSDKSlim::AdsManager& ads = VelmoraSDKSlim::AdsManager::Instance();
    if (m_IsCoolingDown || !ads.IsRewardVideoLoaded()) return;
    videoReward = this;
    SetPressable(false);
    ads.ShowRewardVideo(
        [] {
            if (VideoReward* watched = videoReward.Get()) watched->DiamondVideoReward();
        },
        [self = engine::Ref<VideoReward>(this)] {
            // Closed early: nothing is paid, and the button offers the next video once one is loaded.
            if (VideoReward* live = self.Get(); live != nullptr && live->isActiveAndEnabled())
                live->RecheckVideo();
        },
        VelmoraSDKSlim::AdPlacements::None);
}

// The static slot is emptied before the event is raised, so a second call for the same video finds
// null and pays nothing.
void VideoReward::DiamondVideoReward() {
    VideoReward* watched = videoReward.Get();
    videoReward = nullptr;
    if (watched == nullptr) return;
    watched->OnRewarded.Raise();
    watched->StartTime();
}

void VideoReward::StartTime() {
    if (!coolDownTimer) {
        if (isActiveAndEnabled()) RecheckVideo();
        return;
    }
    StartCoolDown(static_cast<float>(coolDownSeconds));
}

void VideoReward::StartCoolDown(float seconds) {
    if (!isActiveAndEnabled()) {
        // Hidden meanwhile: the stored time left starts the display when the button shows again.
        if (!coolDownName.empty()) engine::Engine::Get().prefs().SetFloat(coolDownName, seconds);
        return;
    }
    // A poll still running would make the button pressable in the middle of the cool-down.
    StopCoroutine("ActivationCheck");
    StopCoroutine("CoolDown");
    m_RemainingTime = seconds;
    m_IsCoolingDown = true;
    SetPressable(false);
    if (engine::ui::Image* image = coolDownImage.Get()) {
        // A resumed cool-down starts part-way: 12 seconds left of 30 gives a fill of 0.4.
        image->SetFillAmount(coolDownSeconds > 0 ? seconds / float(coolDownSeconds) : 0.0f);
        image->gameObject().SetActive(true);
    }
    if (!coolDownName.empty()) engine::Engine::Get().prefs().SetFloat(coolDownName, seconds);
    StartCoroutine(CoolDown(), "CoolDown");
}

engine::Coroutine VideoReward::CoolDown() {
    engine::Engine& engine = engine::Engine::Get();
    engine::PreferenceStore& prefs = engine.prefs();
    double previousTime = engine.time().unscaledTime();
    float sinceStored = 0.0f;
    while (true) {
        co_await engine::WaitForSecondsRealtime(kCoolDownCheckSeconds);
        const double now = engine.time().unscaledTime();
        // The step is measured on the clock, not assumed to be 0.1, so a slow frame of 0.4 seconds
        // takes off the full 0.4.
        const auto step = static_cast<float>(now - previousTime);
        previousTime = now;
        m_RemainingTime = std::max(0.0f, m_RemainingTime - step);
        const float fill = coolDownSeconds > 0 ? m_RemainingTime / float(coolDownSeconds) : 0.0f;
        if (engine::ui::Image* image = coolDownImage.Get()) image->SetFillAmount(fill);
        // With 30 seconds in total, this ends the loop when less than 0.03 seconds are left.
        if (fill < kEmptyFill) break;
        sinceStored += step;
        if (!coolDownName.empty() && sinceStored >= 1.0f) {
            sinceStored = 0.0f;
            prefs.SetFloat(coolDownName, m_RemainingTime);
        }
    }
    if (engine::ui::Image* image = coolDownImage.Get()) image->gameObject().SetActive(false);
    // A key left behind would make the next OnEnable start a cool-down again.
    if (!coolDownName.empty()) prefs.DeleteKey(coolDownName);
    m_RemainingTime = 0.0f;
    m_IsCoolingDown = false;
    RecheckVideo();
}

void VideoReward::RecheckVideo() {
    // Stopping the old poll first keeps a single one running, however often this is called.
    StopCoroutine("ActivationCheck");
    StartCoroutine(ActivationCheck(), "ActivationCheck");
}
