#pragma once

#include <string>

#include "app/autoplay/steps/Tapping.h"
#include "sdk/ads/overlays/AdsInterstitialPreview.h"

namespace app::autoplay {

class BotContext;

// Deals with what pops up over the game whatever the step: it answers the consent form with "Consent",
// waits out the notices before ads (the ad break, the interstitial's countdown preview, the forced-ad
// countdown and the app-open notice) and closes each shown ad by tapping its close button (a rewarded video
// once it has paid), counting the ads by kind in the summary.
class AdWatcher {
public:
    // The notices before ads, by the name of their overlay and what the bot calls them.
    struct Notice {
        const char* overlay;
        const char* what;
    };
    static constexpr Notice kNotices[] = {{"AdBreak", "ad-break"},
                                          {VelmoraSDKSlim::AdsInterstitialPreview::k_RootName, "ad-preview"},
                                          {"CountDown", "ad-countdown"},
                                          {"AppOpen", "ad-app-open-notice"}};

    // True while something covers the game, so the step waits this frame.
    bool Handle(BotContext& context);
    // What covered the game in the last Handle: "consent", a shown ad ("ad-interstitial", "ad-rewarded",
    // "ad-app-open") or a notice before one ("ad-preview", "ad-break" ...); empty when nothing did.
    const std::string& covering() const { return m_Covering; }

private:
    bool HandleConsent(BotContext& context);
    bool HandleAd(BotContext& context);

    RepeatedTap m_ConsentTap;
    RepeatedTap m_CloseTap;
    bool m_AdCounted = false;
    bool m_RewardSeen = false;
    std::string m_Kind;
    std::string m_Covering;
};

}  // namespace app::autoplay
