#include "sdk/ads/overlays/AdsScreensDummy.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/admob/AdmobMediation.h"
#include "sdk/ads/network/IInterstitial.h"
#include "sdk/ads/network/IRewardVideo.h"
#include "sdk/core/settings/GameConfig.h"

namespace VelmoraSDKSlim {

namespace {
AdsMediation* MediationSettings() {
    GameConfig* config = GameConfig::Instance();
    return config != nullptr ? &config->AdsMediation : nullptr;
}

// Null without an ads manager; the click handlers then just hide their screen.
IMediationNetwork* Network() {
    if (AdsManager::IsInstanceNull()) return nullptr;
    return AdsManager::Instance().Network.Get();
}
}  // namespace

// The scene flag wins over the settings; without the flag and without a config the answer is
// false.
bool AdsScreensDummy::m_IsAdsScreensDummyEnabled() const {
    if (m_IsAdsScreensDummyEnabledEditor) return true;
    const AdsMediation* settings = MediationSettings();
    return settings != nullptr && settings->UseDummyAdsOnDevice();
}

void AdsScreensDummy::Awake() {
    if (const AdsMediation* settings = MediationSettings())
        m_OriginalUseDummyAdsOnDeviceValue = settings->m_UseDummyAdsOnDevice;
    // Subscribed even while dummy ads are off, since this event is what lets the screens be
    // switched on later.
    AdsMediation::OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent +=
        engine::Bind(this, &AdsScreensDummy::OnUseDummyAdsChanged);
    Register();
}

void AdsScreensDummy::OnDestroy() {
    // The listener goes before the setting is restored below, so a change event raised by that
    // restoring cannot register this object again while it is being destroyed.
    AdsMediation::OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent -=
        engine::Bind(this, &AdsScreensDummy::OnUseDummyAdsChanged);
    Unregister();
    // A tester's switch lasts as long as the screens that offer it.
    if (AdsMediation* settings = MediationSettings();
        settings != nullptr && settings->m_UseDummyAdsOnDevice != m_OriginalUseDummyAdsOnDeviceValue) {
        settings->SetForceUseDummyAdsOnDevice(m_OriginalUseDummyAdsOnDeviceValue);
    }
}

void AdsScreensDummy::Register() {
    // Without the flag a second call would add every handler twice, and one click would report its
    // outcome twice.
    if (m_IsRegistered || !m_IsAdsScreensDummyEnabled()) return;
    m_IsRegistered = true;
    // The two lambdas hold a plain pointer to this component, so its lifetime token is handed over
    // with them; Unregister also removes them by the tokens that Add returns.
    const std::weak_ptr<const void> lifetime = LifetimeToken();
    m_InterstitialOpenToken = AdsManagerBase::InterstitialEventsGlobal.OpenEvent.Add(
        [this](const std::string& placement) { OnInterstitialOpened(placement); }, lifetime);
    m_RewardVideoOpenToken = AdsManagerBase::RewardVideoEventsGlobal.OpenEvent.Add(
        [this](const std::string& placement) { OnRewardVideoOpened(placement); }, lifetime);
    if (engine::ui::Button* button = InterstitialScreenCloseButton.Get())
        button->onClick += engine::Bind(this, &AdsScreensDummy::interstitialClosedButtonClick);
    if (engine::ui::Button* button = RewardVideoScreenCloseButton.Get())
        button->onClick += engine::Bind(this, &AdsScreensDummy::rewardVideoClosedButtonClick);
    if (engine::ui::Button* button = RewardVideoScreenFailButton.Get())
        button->onClick += engine::Bind(this, &AdsScreensDummy::rewardVideoClosedFailClick);
}

void AdsScreensDummy::Unregister() {
    // The listener tokens keep their old values after removal, so this flag alone tells whether
    // they are current.
    if (!m_IsRegistered) return;
    m_IsRegistered = false;
    AdsManagerBase::InterstitialEventsGlobal.OpenEvent.Remove(m_InterstitialOpenToken);
    AdsManagerBase::RewardVideoEventsGlobal.OpenEvent.Remove(m_RewardVideoOpenToken);
    if (engine::ui::Button* button = InterstitialScreenCloseButton.Get())
        button->onClick -= engine::Bind(this, &AdsScreensDummy::interstitialClosedButtonClick);
    if (engine::ui::Button* button = RewardVideoScreenCloseButton.Get())
        button->onClick -= engine::Bind(this, &AdsScreensDummy::rewardVideoClosedButtonClick);
    if (engine::ui::Button* button = RewardVideoScreenFailButton.Get())
        button->onClick -= engine::Bind(this, &AdsScreensDummy::rewardVideoClosedFailClick);
}

void AdsScreensDummy::OnUseDummyAdsChanged(bool i_IsDummyAds) {
    // Dropping the handlers first means that a repeated "on" still ends with a single set of them.
    Unregister();
    if (i_IsDummyAds) Register();
}

void AdsScreensDummy::SetShown(engine::Ref<engine::GameObject>& screen, bool shown) {
    if (engine::GameObject* object = screen.Get()) object->SetActive(shown);
}

void AdsScreensDummy::OnInterstitialOpened(const std::string& /*i_Placement*/) {
    SetShown(InterstitialScreen, true);
}

void AdsScreensDummy::OnRewardVideoOpened(const std::string& /*i_Placement*/) {
    SetShown(RewardVideoScreen, true);
}

void AdsScreensDummy::interstitialClosedButtonClick() {
    // The screen is hidden before the outcome is reported; if a listener opened another ad in
    // response, hiding afterwards would close the new screen.
    SetShown(InterstitialScreen, false);
    if (IMediationNetwork* network = Network(); network != nullptr && network->Interstitial() != nullptr)
        network->Interstitial()->SimulateShownSuccessAndClose();
}

void AdsScreensDummy::rewardVideoClosedButtonClick() {
    SetShown(RewardVideoScreen, false);
    if (IMediationNetwork* network = Network(); network != nullptr && network->RewardVideo() != nullptr)
        network->RewardVideo()->SimulateShownSuccessAndClose();
}

// Differs from the close button only in the outcome: the network is told of a failed load instead
// of a video shown and closed.
void AdsScreensDummy::rewardVideoClosedFailClick() {
    SetShown(RewardVideoScreen, false);
    if (IMediationNetwork* network = Network(); network != nullptr && network->RewardVideo() != nullptr)
        network->RewardVideo()->SimulateFailedRewardVideoLoad();
}

}  // namespace VelmoraSDKSlim
