/*
 * Draws the client's current ads on a canvas of its own and drives the client's clock. Awake
 * builds the elements once, with the banner and full-screen panels hidden; each Update then
 * advances the client, asks it what is showing and brings the panels into line with the answer.
 * Taps, pause and focus travel the other way, into the client. The client is looked up at each
 * use, and without one these calls do nothing. The game's time scale is set aside while a
 * full-screen ad covers it and has to be put back afterwards.
 */
#include "platform/ads/AdScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "platform/ads/AdClient.h"

namespace platform::ads {

namespace {
// The sizes and offsets in Build, such as the 620 by 420 card, are chosen against this canvas
// size.
constexpr glm::vec2 kReference{1280.0f, 720.0f};
constexpr glm::vec4 kShade{0.02f, 0.02f, 0.04f, 0.94f};
constexpr glm::vec4 kCard{0.96f, 0.96f, 0.93f, 1.0f};
constexpr glm::vec4 kInk{0.10f, 0.11f, 0.14f, 1.0f};
constexpr glm::vec4 kBannerColour{0.98f, 0.85f, 0.25f, 1.0f};
constexpr glm::vec4 kProgressColour{0.20f, 0.70f, 0.35f, 1.0f};

// The cast is unchecked: pass only components whose object carries a RectTransform, as UI elements
// do.
engine::ui::RectTransform& RectOf(engine::Component& component) {
    return static_cast<engine::ui::RectTransform&>(component.transform());
}

const char* KindTitle(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "Rewarded video";
        case AdFormat::AppOpen:
            return "App open ad";
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Interstitial:
            // Shares the return below the switch, which also gives a value outside the enum a
            // title.
            break;
    }
    return "Interstitial";
}

// Density-independent pixels to screen pixels, as the phone's density scales them.
float Density() {
    const float dpi = engine::Engine::Get().screen().dpi();
    // 160 dpi is one pixel per density-independent pixel, so 320 dpi gives 2. A lower or unknown
    // dpi gives 1, which keeps a banner from shrinking below its nominal size.
    return dpi > 0.0f ? std::max(1.0f, dpi / 160.0f) : 1.0f;
}
}  // namespace

void AdScreen::Awake() {
    Build();
}

void AdScreen::Build() {
    engine::Scene& scene = gameObject().scene();
    m_Canvas = &engine::ui::MakeCanvas(scene, "Test Ad Canvas", kReference, 0.5f, kSortingOrder);
    m_Canvas->transform().SetParent(&transform(), false);
    engine::Transform& root = m_Canvas->transform();

    m_Banner = &engine::ui::Panel(root, kBannerName);
    engine::ui::Image& strip = engine::ui::MakeImage(*m_Banner, "Strip", kBannerColour);
    RectOf(strip).StretchToParent();
    m_BannerLabel = &engine::ui::Label(*m_Banner, "Label", "", 20, kInk);
    RectOf(*m_BannerLabel).StretchToParent();
    m_Banner->gameObject().SetActive(false);

    m_FullScreen = &engine::ui::Panel(root, kFullScreenName);
    RectOf(engine::ui::MakeImage(*m_FullScreen, "Shade", kShade)).StretchToParent();  // takes every tap
    engine::ui::Image& card = engine::ui::MakeImage(*m_FullScreen, "Card", kCard, {620.0f, 420.0f});
    RectOf(engine::ui::Label(card.transform(), "Title", "Test Ad", 44, kInk))
        .SetAnchoredPosition({0.0f, 140.0f});
    m_Kind = &engine::ui::Label(card.transform(), "Kind", "", 32, kInk);
    RectOf(*m_Kind).SetAnchoredPosition({0.0f, 70.0f});
    m_AdUnit = &engine::ui::Label(card.transform(), "Ad Unit", "", 18, kInk);
    RectOf(*m_AdUnit).SetAnchoredPosition({0.0f, 20.0f});
    m_Countdown = &engine::ui::Label(card.transform(), "Countdown", "", 26, kInk);
    RectOf(*m_Countdown).SetAnchoredPosition({0.0f, -50.0f});
    m_Progress = &engine::ui::MakeImage(card.transform(), "Progress", kProgressColour, {520.0f, 18.0f});
    m_Progress->SetType(engine::ui::Image::Type::Filled);
    m_Progress->SetFillMethod(engine::ui::FillMethod::Horizontal);
    RectOf(*m_Progress).SetAnchoredPosition({0.0f, -110.0f});
    m_Close = &engine::ui::MakeButton(*m_FullScreen, kCloseButtonName, "X", {72.0f, 72.0f});
    engine::ui::RectTransform& close = RectOf(*m_Close);
    // Both anchors sit on the parent's top right corner, so the button keeps its 60-unit offsets
    // from that corner whatever the screen's shape.
    close.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    close.SetAnchoredPosition({-60.0f, -60.0f});
    m_Close->onClick += engine::Bind(this, &AdScreen::OnCloseTapped);
    m_FullScreen->gameObject().SetActive(false);
}

void AdScreen::Update() {
    engine::Engine& engine = engine::Engine::Get();
    AdClient* client = engine.services().Get<AdClient>();
    if (client == nullptr) return;
    // Unscaled time goes on while the time scale is 0. With scaled time, a full-screen ad would
    // freeze its own countdown and its close button would not come.
    client->Advance(engine.time().unscaledTime());
    ShowBanner(*client);
    ShowFullScreen(*client);
}

void AdScreen::OnDestroy() {
    // If this component goes away while an ad is up, no later Update would release the game,
    // leaving it at time scale 0 with its keys blocked.
    HoldGameUnderAd(false);
}

// A full-screen ad stops the game beneath it, as a phone pauses an app behind another app's screen: the
// computer bidders, a rolling car and the clock wait, and the player's keys do not walk or drive under it.
// The ad's own clock runs on unscaled time.
void AdScreen::HoldGameUnderAd(bool covered) {
    engine::Engine& engine = engine::Engine::Get();
    engine.input().SetKeysBlocked(covered);
    // This runs on every frame, so the scale is saved only on the first covered one. Saving it
    // again would store the 0 set here, and the game would stay stopped after the ad. A game at
    // 0.5 before the ad returns to 0.5.
    if (covered && !m_TimeScaleBeforeAd) {
        m_TimeScaleBeforeAd = engine.time().timeScale();
        engine.time().SetTimeScale(0.0);
    } else if (!covered && m_TimeScaleBeforeAd) {
        engine.time().SetTimeScale(*m_TimeScaleBeforeAd);
        m_TimeScaleBeforeAd.reset();
    }
}

void AdScreen::OnApplicationPause(bool paused) {
    if (AdClient* client = engine::Engine::Get().services().Get<AdClient>())
        client->appStateNotifier().SetPaused(paused);
}

void AdScreen::OnApplicationFocus(bool focused) {
    if (AdClient* client = engine::Engine::Get().services().Get<AdClient>())
        client->appStateNotifier().SetFocused(focused);
}

void AdScreen::ShowBanner(AdClient& client) {
    const std::shared_ptr<BannerView> banner = client.VisibleBanner();
    if (!banner) {
        if (m_ShownBanner != nullptr) m_Banner->gameObject().SetActive(false);
        // Forgetting the view makes the same one, hidden and shown again, pass the check below and
        // have its strip activated anew.
        m_ShownBanner = nullptr;
        m_BannerHeightPixels = 0.0f;
        return;
    }
    // Renewed ahead of the early return, so the reported height follows the density on every
    // frame: 50 tall at density 2 is 100 pixels.
    m_BannerHeightPixels = static_cast<float>(banner->size().height) * Density();
    if (m_ShownBanner == banner.get()) return;
    m_ShownBanner = banner.get();
    // Canvas units are screen pixels divided by the canvas scale, so 100 pixels at scale 2 are 50
    // units. The lower bound keeps a scale of 0 from dividing.
    const float height = m_BannerHeightPixels / std::max(0.01f, m_Canvas->scaleFactor());
    const bool top = banner->position() == AdPosition::Top;
    // The anchors span the full width along one edge, so a size delta of 0 in x fills the width.
    // The pivot lies on that same edge, which makes the strip grow inwards from it.
    m_Banner->SetAnchors({0.0f, top ? 1.0f : 0.0f}, {1.0f, top ? 1.0f : 0.0f});
    m_Banner->SetPivot({0.5f, top ? 1.0f : 0.0f});
    m_Banner->SetAnchoredPosition({0.0f, 0.0f});
    m_Banner->SetSizeDelta({0.0f, height});
    m_BannerLabel->SetText("Test Ad  |  banner  |  " + banner->adUnitId());
    m_Banner->gameObject().SetActive(true);
}

void AdScreen::ShowFullScreen(AdClient& client) {
    const std::optional<FullScreenPresentation> shown = client.FullScreenShowing();
    // Comes before the early return so that the first frame without an ad releases the game.
    HoldGameUnderAd(shown.has_value());
    if (!shown) {
        if (m_FullScreen->gameObject().activeSelf()) m_FullScreen->gameObject().SetActive(false);
        m_ShownAdUnit.clear();
        m_ShownSecond = -1;
        return;
    }
    // The id comparison catches another unit's ad that follows with no empty frame between, while
    // the panel is still active.
    if (!m_FullScreen->gameObject().activeSelf() || m_ShownAdUnit != shown->adUnitId) {
        m_ShownAdUnit = shown->adUnitId;
        m_Kind->SetText(KindTitle(shown->format));
        m_AdUnit->SetText(shown->adUnitId);
        // Marks the countdown as not yet written, so the new ad does not keep the last one's text
        // when both stand at the same second.
        m_ShownSecond = -1;
        m_FullScreen->gameObject().SetActive(true);
    }
    const bool rewarded = shown->format == AdFormat::Rewarded;
    const double left =
        rewarded ? std::max(0.0, shown->videoSeconds - shown->elapsedSeconds) : shown->closeButtonInSeconds;
    // Rounded up, so 4.2 seconds left reads as 5 and 0 appears only once the time has run out.
    const int second = static_cast<int>(std::ceil(left));
    if (second != m_ShownSecond) {
        m_ShownSecond = second;
        if (rewarded) {
            m_Countdown->SetText(shown->rewardGranted ? "Reward earned"
                                                      : "Reward in " + std::to_string(second) + " s");
        } else {
            m_Countdown->SetText(second > 0 ? "Close in " + std::to_string(second) : "");
        }
    }
    m_Progress->gameObject().SetActive(rewarded);
    // The check avoids dividing by a video length of 0. At 6 of 15 seconds the bar is 0.4 full,
    // and time past the end leaves it at 1.
    if (rewarded && shown->videoSeconds > 0.0) {
        m_Progress->SetFillAmount(
            static_cast<float>(std::min(1.0, shown->elapsedSeconds / shown->videoSeconds)));
    }
    m_Close->gameObject().SetActive(rewarded || shown->closeButtonInSeconds <= 0.0);
}

void AdScreen::OnCloseTapped() {
    // Only tells the client; the panel is hidden by a later ShowFullScreen, once the client no
    // longer reports the ad.
    if (AdClient* client = engine::Engine::Get().services().Get<AdClient>()) client->TapCloseButton();
}

}  // namespace platform::ads
