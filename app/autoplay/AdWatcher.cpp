#include "app/autoplay/AdWatcher.h"

#include "app/autoplay/BotContext.h"
#include "app/autoplay/UiLocator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/AdScreen.h"
#include "platform/consent/ConsentDialog.h"

namespace app::autoplay {

namespace {
// The summary's name for the kind the ad card reads.
std::string KindKey(const std::string& kind) {
    if (kind == "Rewarded video") return "rewarded";
    if (kind == "App open ad") return "app_open";
    return "interstitial";
}
}  // namespace

bool AdWatcher::Handle(BotContext& context) {
    m_Covering.clear();
    if (HandleConsent(context)) {
        m_Covering = "consent";
        return true;
    }
    if (HandleAd(context)) {
        const std::string kind = KindKey(m_Kind);
        m_Covering = kind == "app_open" ? "ad-app-open" : "ad-" + kind;
        return true;
    }
    // The ad break's notice, the countdown before an interstitial and the app-open notice each cover the
    // game for a moment before their ad.
    for (const Notice& notice : kNotices) {
        if (context.ui().Find(notice.overlay) != nullptr) {
            m_Covering = notice.what;
            return true;
        }
    }
    return false;
}

bool AdWatcher::HandleConsent(BotContext& context) {
    engine::ui::RectTransform* dialog = context.ui().Find(platform::consent::ConsentDialog::kDialogName);
    if (dialog == nullptr) return false;
    const auto buttons = context.ui().ButtonsLabelled("Consent", &dialog->gameObject());
    if (!buttons.empty()) {
        m_ConsentTap.Tap(context, static_cast<engine::ui::RectTransform*>(&buttons.front()->transform()));
    }
    return true;
}

bool AdWatcher::HandleAd(BotContext& context) {
    UiLocator& ui = context.ui();
    engine::ui::RectTransform* shown = ui.Find(platform::ads::AdScreen::kFullScreenName);
    if (shown == nullptr) {
        if (m_AdCounted && m_Kind == "Rewarded video" && m_RewardSeen) ++context.summary().rewards;
        m_AdCounted = false;
        m_RewardSeen = false;
        return false;
    }
    if (!m_AdCounted) {
        m_AdCounted = true;
        m_Kind = ui.ReadText("Kind").value_or("");
        ++context.summary().adsShown[KindKey(m_Kind)];
    }
    const std::string countdown = ui.ReadText("Countdown").value_or("");
    if (countdown == "Reward earned") m_RewardSeen = true;
    // A rewarded video is watched to its end; anything else is closed as soon as it can be.
    if (m_Kind == "Rewarded video" && !m_RewardSeen) return true;
    if (engine::ui::RectTransform* close = ui.Find(platform::ads::AdScreen::kCloseButtonName)) {
        m_CloseTap.Tap(context, close);
    }
    return true;
}

}  // namespace app::autoplay
