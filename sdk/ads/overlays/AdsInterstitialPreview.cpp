/*
 * Runs one named coroutine that counts down on a label and fires two callbacks kept in members.
 * The ad callback runs from the countdown and the close callback from Hide, which both Close and
 * the natural end use. Disabling the component drops both callbacks without calling them.
 */
#include "sdk/ads/overlays/AdsInterstitialPreview.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"

namespace VelmoraSDKSlim {

namespace {
constexpr const char* k_CountdownName = "Countdown";
}

void AdsInterstitialPreview::Awake() {
    if (!Root || !CountText) SetRefs();
}

void AdsInterstitialPreview::SetRefs() {
    if (engine::Transform* root = engine::ui::FindDeepChild(transform(), k_RootName))
        Root = &root->gameObject();
    if (auto* count = engine::ui::FindDeepChild<engine::ui::Text>(transform(), k_CountName))
        CountText = count;
}

bool AdsInterstitialPreview::IsShowing() const {
    const engine::GameObject* root = Root.Get();
    return root != nullptr && root->activeSelf();
}

void AdsInterstitialPreview::Show(Action i_ShowAdCallback, Action i_CloseCallback) {
    // With the preview off, the ad is asked for at once and the close callback follows
    // immediately.
    if (!IsEnabled) {
        if (i_ShowAdCallback) i_ShowAdCallback();
        if (i_CloseCallback) i_CloseCallback();
        return;
    }
    m_ShowAdCallback = std::move(i_ShowAdCallback);
    m_CloseCallback = std::move(i_CloseCallback);
    SetLabel(StepCount);
    if (engine::GameObject* root = Root.Get()) root->SetActive(true);
    // An earlier countdown must end first, or two would write the same label and share the same
    // callbacks.
    StopCoroutine(k_CountdownName);
    StartCoroutine(Countdown(), k_CountdownName);
}

engine::Coroutine AdsInterstitialPreview::Countdown() {
    // With 3 steps of 0.5 s, "3" appears at 0 s, "2" at 0.5 s and "1" at 1 s; the ad callback runs
    // at 1.5 s and Hide at 2 s.
    for (int step = StepCount; step >= 0; --step) {
        SetLabel(step);
        co_await engine::WaitForSecondsRealtime(DelayPerStep);
        if (step == 1 && m_ShowAdCallback) std::exchange(m_ShowAdCallback, nullptr)();
    }
    Hide();
}

void AdsInterstitialPreview::Close() {
    // Closing before "1" has ended drops the ad callback, yet still calls the close callback.
    Hide();
    StopCoroutine(k_CountdownName);
}

void AdsInterstitialPreview::Hide() {
    m_ShowAdCallback = nullptr;
    if (m_CloseCallback) std::exchange(m_CloseCallback, nullptr)();
    if (engine::GameObject* root = Root.Get()) root->SetActive(false);
}

void AdsInterstitialPreview::OnDisable() {
    // The countdown stops with the component; the overlay must not stay up without it.
    m_ShowAdCallback = nullptr;
    m_CloseCallback = nullptr;
    if (engine::GameObject* root = Root.Get()) root->SetActive(false);
}

void AdsInterstitialPreview::SetLabel(int step) {
    if (engine::ui::Text* count = CountText.Get()) count->SetText(std::to_string(step));
}

}  // namespace VelmoraSDKSlim
