/*
 * Keeps a single banner view and passes its show, hide and destroy steps on to the holder of the
 * latest request. The view is created on initialization, or by the first show if that has not
 * happened, and is reused until DestroyBanner drops it.
 */
#include "sdk/ads/admob/AdmobBanner.h"

#include <algorithm>

#include "engine/loop/Engine.h"
#include "platform/ads/AdClient.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/admob/AdmobMediation.h"
#include "sdk/ads/settings/AdsMediationEditor.h"

namespace VelmoraSDKSlim {

namespace {
// The screen's safe width in density-independent pixels.
int SafeWidthDp() {
    const engine::Screen& screen = engine::Engine::Get().screen();
    // 160 dpi counts as density 1, and lower or unknown values are raised to 1. At 320 dpi a safe
    // width of 1080 pixels gives 1080 / 2 = 540.
    const float density = screen.dpi() > 0.0f ? std::max(1.0f, screen.dpi() / 160.0f) : 1.0f;
    return static_cast<int>(screen.safeArea().width / density);
}
}  // namespace

std::string AdmobBanner::m_BannerAdUnitId() const {
    if (admobMediation == nullptr) return AdsMediationEditor::k_Unset;
    const AdmobAdUnitIds& ids = admobMediation->Ids;
    return k_IsAndroid ? ids.AdmobBannerAdUnitIdAndroid : ids.AdmobBannerAdUnitIdIOS;
}

void AdmobBanner::RequestBanner() {
    if (bannerView) bannerView->Destroy();
    bannerView.reset();
    platform::ads::AdClient* client = AdmobMediation::Client();
    // Leaves m_IsBannerRequested as it was, so a first request made without a client is tried
    // again by the next ShowBanner.
    if (client == nullptr) return;
    bannerView = client->CreateBannerView(m_BannerAdUnitId(),
                                          platform::ads::AdSize::AnchoredAdaptive(SafeWidthDp()), adPosition);
    m_IsBannerRequested = true;
}

void AdmobBanner::ShowBanner(BannerEvents& i_BannerEvents) {
    // A copy is kept because HideBanner and DestroyBanner report to it long after this call.
    m_BannerEventsDummy = i_BannerEvents;
    if (!m_IsBannerRequested) RequestBanner();
    if (bannerView) {
        bannerView->Show();
        bannerView->LoadAd();
    }
    // Reported without waiting for the load, as the view shows whatever it loads.
    m_BannerEventsDummy->OnShown();
}

void AdmobBanner::HideBanner() {
    // The view and m_IsBannerRequested stay, so the next show uses the same view and only loads a
    // new ad.
    if (bannerView) bannerView->Hide();
    if (m_BannerEventsDummy) m_BannerEventsDummy->OnHidden();
}

void AdmobBanner::DestroyBanner() {
    if (bannerView) bannerView->Destroy();
    bannerView.reset();
    // Makes the next ShowBanner create a new view.
    m_IsBannerRequested = false;
    if (m_BannerEventsDummy) {
        m_BannerEventsDummy->OnDestroyed();
        m_BannerEventsDummy->OnHidden();
    }
}

BannerEvents& AdmobBanner::PrepareSimulatedHolder() {
    // A holder left by a real request is used as it is; only without one is a holder bound to the
    // global banner events created.
    if (!m_BannerEventsDummy) {
        m_BannerEventsDummy.emplace();
        m_BannerEventsDummy->InjectCallBacks(AdsManagerBase::BannerEventsGlobal, true);
    }
    return *m_BannerEventsDummy;
}

void AdmobBanner::SimulateFailedBannerLoad() {
    PrepareSimulatedHolder().OnFailed(IAdNetworkError(100, m_BannerAdUnitId()));
}

void AdmobBanner::OnDestroy() {
    if (bannerView) bannerView->Destroy();
}

}  // namespace VelmoraSDKSlim
