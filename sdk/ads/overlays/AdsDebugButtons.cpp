/*
 * Counts taps until a hidden panel opens, then passes its button presses on to ads. Show, hide,
 * load and destroy requests go through the ads manager, while simulated failures go straight to
 * the matching part of its network and are skipped when that part is null. The dummy-ads label is
 * rewritten from the current setting on enabling and after each toggle.
 */
#include "sdk/ads/overlays/AdsDebugButtons.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/admob/AdmobMediation.h"
#include "sdk/ads/network/IBanner.h"
#include "sdk/ads/network/IInterstitial.h"
#include "sdk/ads/network/IRewardVideo.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/core/settings/GameConfig.h"
#include "sdk/remote/RemoteSettingsManager.h"

namespace VelmoraSDKSlim {

namespace {
IMediationNetwork* Network() {
    return AdsManager::Instance().Network.Get();
}

bool UseDummyAdsOnDevice() {
    const GameConfig* config = GameConfig::Instance();
    return config != nullptr && config->AdsMediation.UseDummyAdsOnDevice();
}
}  // namespace

void AdsDebugButtons::Awake() {
    // The label's own text becomes the format when the scene gives none. It has to be taken before
    // WriteDummyAdsLabel first overwrites the text, or the "{0}" slot would be lost.
    if (ForceDummyAds && m_ForceDummyAdsFormat.empty()) m_ForceDummyAdsFormat = ForceDummyAds->text();
    gameObject().SetActive(false);
}

void AdsDebugButtons::OnEnable() {
    WriteDummyAdsLabel(ForceDummyAds.Get());
}

void AdsDebugButtons::WriteDummyAdsLabel(engine::ui::Text* i_Text) const {
    if (i_Text == nullptr) return;
    std::string label = m_ForceDummyAdsFormat;
    const std::string value = UseDummyAdsOnDevice() ? "True" : "False";
    // "Dummy: {0}" becomes "Dummy: True"; a format without the slot, such as "Dummy: ", gets the
    // value at its end. Only the first slot is filled.
    if (const std::size_t slot = label.find("{0}"); slot != std::string::npos) {
        label.replace(slot, 3, value);
    } else {
        label += value;
    }
    i_Text->SetText(label);
}

bool AdsDebugButtons::MayOpen() const {
    return engine::Engine::Get().application().isDebugBuild() ||
           RemoteSettingsManager::Instance().FirebaseRemoteConfig.IsTestSuiteEnabled.Value();
}

void AdsDebugButtons::TryOpenTestSuiteClicked() {
    if (!MayOpen()) return;
    const double now = engine::Engine::Get().time().unscaledTime();
    // m_TimeFromLastClick holds the moment of the last tap, not a duration; its negative start
    // value means no tap yet, so the first tap is never quick.
    const bool quick = m_TimeFromLastClick >= 0.0 && now - m_TimeFromLastClick <= AllowedLastClickDeltaTime;
    m_TimeFromLastClick = now;
    if (!quick) {
        // A late tap is itself the first of a new series. With a default of 6 it leaves 5, and
        // five quick taps bring that to 0 and open the panel.
        m_ClickCounter = ClickCounterDefault - 1;
        return;
    }
    if (--m_ClickCounter <= 0) open();
}

// The permission check is in TryOpenTestSuiteClicked alone; a direct call opens the panel
// regardless.
void AdsDebugButtons::open() {
    gameObject().SetActive(true);
    m_ClickCounter = ClickCounterDefault;
    if (!AnalyticsManager::IsInstanceNull())
        AnalyticsManager::Instance().LogEvent("TestSuite", "ShowingAdsDebugButtons");
}

void AdsDebugButtons::Close() {
    gameObject().SetActive(false);
    m_ClickCounter = ClickCounterDefault;
}

void AdsDebugButtons::ShowMediationDebugPanel() {
    AdsManager::Instance().ShowMediationDebugPanel();
}

// The label is written after the toggle so that it shows the new state. Without a config nothing
// is toggled and it reads "False".
void AdsDebugButtons::ToggleForceDummyAds(engine::ui::Text* i_Text) {
    if (GameConfig* config = GameConfig::Instance()) config->AdsMediation.ToggleForceUseDummyAdsOnDevice();
    WriteDummyAdsLabel(i_Text);
}

void AdsDebugButtons::TestShowBanner() {
    AdsManager::Instance().ShowBanner();
}

void AdsDebugButtons::TestFailBanner() {
    if (IMediationNetwork* network = Network(); network != nullptr && network->Banner() != nullptr)
        network->Banner()->SimulateFailedBannerLoad();
}

void AdsDebugButtons::TestHideBanner() {
    AdsManager::Instance().HideBanner();
}

void AdsDebugButtons::TestDestroyBanner() {
    AdsManager::Instance().DestroyBanner();
}

void AdsDebugButtons::TestLoadInterstitial() {
    AdsManager::Instance().LoadInterstitial();
}

void AdsDebugButtons::TestShowInterstitial() {
    AdsManager::Instance().ShowInterstitial();
}

void AdsDebugButtons::TestFailInterstitial() {
    if (IMediationNetwork* network = Network(); network != nullptr && network->Interstitial() != nullptr)
        network->Interstitial()->SimulateFailedInterstitialLoad();
}

void AdsDebugButtons::TestShowRewardVideo() {
    AdsManager::Instance().ShowRewardVideo(RewardVideoSuccess{}, AdPlacements::TestPlacement,
                                           RewardVideoOpen{}, RewardVideoClose{}, RewardVideoFail{});
}

void AdsDebugButtons::TestFailShowRewardVideo() {
    if (IMediationNetwork* network = Network(); network != nullptr && network->RewardVideo() != nullptr)
        network->RewardVideo()->SimulateFailedRewardVideoLoad();
}

}  // namespace VelmoraSDKSlim
