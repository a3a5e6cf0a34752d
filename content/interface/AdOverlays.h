#pragma once

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace VelmoraSDKSlim {
class AdsInterstitialPreview;
}

namespace content {

inline constexpr const char* kAdsDebugPanelName = "Ads Debug Panel";

// The countdown shown before every interstitial.
VelmoraSDKSlim::AdsInterstitialPreview& BuildInterstitialPreview(engine::Scene& scene);
// The forced-ad overlays: the countdown, the app-open notice and the ad break.
void BuildForcedAd(engine::Scene& scene);
// The strip behind the banner.
void BuildBannerBackground(engine::Scene& scene);
// The testers' tools: the dummy ad screens and the hidden ad test panel, which six quick taps on the
// settings screen's title open (`menus` holds the settings screen).
void BuildAdTesterTools(engine::Scene& scene, engine::Transform& menus);

}  // namespace content
