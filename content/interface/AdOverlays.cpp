/*
 * Builds the ad overlays in code, each group on its own canvas with a fixed sorting order. The
 * interstitial preview, the forced ads and the dummy screens take a hidden backdrop and card from
 * one helper, add a number or buttons to the card where needed, and then hand the finished
 * elements to a component on the canvas. Nothing here shows them again. The banner strip works in
 * screen pixels instead, and the test panel binds its buttons straight to its component. The menus
 * must exist before the testers' tools are built, because the settings title is looked up once.
 */
#include "content/interface/AdOverlays.h"

#include <iterator>
#include <string>

#include "content/ui/GameWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "sdk/ads/ForcedAd.h"
#include "sdk/ads/overlays/AdsBannerBgPanel.h"
#include "sdk/ads/overlays/AdsDebugButtons.h"
#include "sdk/ads/overlays/AdsInterstitialPreview.h"
#include "sdk/ads/overlays/AdsScreensDummy.h"
#include "sdk/menus/screens/builders/MenuStyle.h"
#include "sdk/menus/widgets/ExtendedButton.h"

namespace content {

namespace {
using engine::ui::RectTransform;
using menu_style::k_ReferenceResolution;

// Above the menus (10), under the ad client's own screen (1000).
constexpr int kForcedAdOrder = 20;
// One above the forced ads, so the preview covers them if both are up. The testers' canvases come
// higher still, with the panel over the dummy screens.
constexpr int kPreviewOrder = 21;
constexpr int kDummyScreensOrder = 30;
constexpr int kDebugPanelOrder = 40;
// One below the ad client's 1000, so the strip lies behind the banner but over every other canvas
// built here.
constexpr int kBannerBackgroundOrder = 999;
constexpr glm::vec4 kBannerBackground{0.05f, 0.06f, 0.10f, 0.85f};
constexpr glm::vec2 kOverlayCard{900.0f, 620.0f};

// A hidden full-screen overlay on `canvas`: the dark backdrop (which takes every tap while it shows) and a
// card with a headline and a line under it.
RectTransform& Overlay(engine::ui::Canvas& canvas, const char* name, const char* headline, const char* line) {
    // Callers reach the card again with Find("Card") and dereference the result unchecked, so that
    // name must stay the same here and in them.
    RectTransform& overlay = menu_style::Backdrop(canvas.transform(), name);
    RectTransform& card = menu_style::Card(overlay, "Card", kOverlayCard, 0.0f);
    menu_style::Title(card, "Title", headline, 170.0f, menu_style::k_TitleSize, menu_style::k_Gold);
    engine::ui::Text& body =
        menu_style::Title(card, "Subtitle", line, -200.0f, menu_style::k_BodySize, menu_style::k_Muted);
    body.SetFontStyle(engine::ui::FontStyle::Normal);
    RectOf(body).SetSizeDelta({kOverlayCard.x - 80.0f, 110.0f});
    // Hidden last, once the whole overlay is built; callers still add to the card while it is
    // inactive.
    overlay.gameObject().SetActive(false);
    return overlay;
}

// The number sits at -10, between the headline at 170 and the line at -200. It is 820 units wide,
// the card's 900 less 80.
engine::ui::Text& BigNumber(engine::Transform& card, const char* name, const char* text, float height) {
    engine::ui::Text& number = menu_style::Title(card, name, text, -10.0f, 120, menu_style::k_White);
    RectOf(number).SetSizeDelta({kOverlayCard.x - 80.0f, height});
    return number;
}

engine::ui::Canvas& OverlayCanvas(engine::Scene& scene, const char* name, int order) {
    return engine::ui::MakeCanvas(scene, name, k_ReferenceResolution, 1.0f, order);
}
}  // namespace

VelmoraSDKSlim::AdsInterstitialPreview& BuildInterstitialPreview(engine::Scene& scene) {
    engine::ui::Canvas& canvas = OverlayCanvas(scene, "Interstitial Preview Canvas", kPreviewOrder);
    RectTransform& root = Overlay(canvas, VelmoraSDKSlim::AdsInterstitialPreview::k_RootName, "AD STARTS IN",
                                  "Your game goes on right after it");
    // The root and the count both carry names from the component's own constants, and SetRefs is
    // called only after both elements exist. Build any further named element before that call too.
    BigNumber(*root.Find("Card"), VelmoraSDKSlim::AdsInterstitialPreview::k_CountName, "3", 180.0f);
    auto& preview = canvas.gameObject().AddComponent<VelmoraSDKSlim::AdsInterstitialPreview>();
    preview.SetRefs();
    return preview;
}

void BuildForcedAd(engine::Scene& scene) {
    engine::ui::Canvas& canvas = OverlayCanvas(scene, "Forced Ad Canvas", kForcedAdOrder);
    RectTransform& countDown =
        Overlay(canvas, "CountDown", "ADVERTISEMENT", "Your game goes on right after it");
    engine::Transform& countCard = *countDown.Find("Card");
    RectTransform& holder = engine::ui::CreateElement(scene, "ADCountDown", &countCard);
    holder.SetSizeDelta({kOverlayCard.x, 300.0f});
    // The string from CountDownText is a temporary that lives until the end of this statement, so
    // its pointer must not be kept for later use.
    engine::ui::Text& count = BigNumber(holder, "TXT_CountDown", ForcedAd::CountDownText(3).c_str(), 300.0f);
    count.SetFontSize(96);
    RectTransform& appOpen =
        Overlay(canvas, "AppOpen", "WELCOME BACK!", "A short ad, then back to your auctions");
    RectTransform& adBreak = Overlay(canvas, "AdBreak", "AD BREAK", "An ad is coming up");

    auto& forced = canvas.gameObject().AddComponent<ForcedAd>();
    // The 3 matches the count text built above, so the first number on screen agrees with the
    // entry. The other two overlays have no number to update and pass an empty text reference.
    forced.CountDown = {&countDown.gameObject(), &count, 3};
    forced.AppOpen = {&appOpen.gameObject(), {}, 1};
    forced.AdBreak = {&adBreak.gameObject(), {}, 2};
}

void BuildBannerBackground(engine::Scene& scene) {
    // A canvas of screen pixels, so the strip's height is the banner's height in pixels.
    RectTransform& root = engine::ui::CreateElement(scene, "Banner Background Canvas");
    root.gameObject().AddComponent<engine::ui::Canvas>().SetSortingOrder(kBannerBackgroundOrder);
    engine::ui::Image& strip = engine::ui::MakeImage(root, "Banner Background", kBannerBackground);
    strip.SetRaycastTarget(false);
    RectTransform& rect = RectOf(strip);
    // Anchored along the whole bottom edge with a zero size delta, the strip is as wide as the
    // screen and has no height, so it stays invisible until its height is set. With this pivot it
    // then grows upwards from the edge.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    strip.gameObject().AddComponent<VelmoraSDKSlim::AdsBannerBgPanel>();
}

namespace {
void BuildDummyScreens(engine::Scene& scene) {
    using menu_style::BigButton;
    engine::ui::Canvas& canvas = OverlayCanvas(scene, "Dummy Ads Canvas", kDummyScreensOrder);
    RectTransform& interstitial =
        Overlay(canvas, "Dummy Interstitial", "DUMMY INTERSTITIAL", "A stand-in for a real ad");
    RectTransform& rewarded =
        Overlay(canvas, "Dummy Rewarded Video", "DUMMY REWARDED VIDEO", "A stand-in for a real video");
    auto& screens = canvas.gameObject().AddComponent<VelmoraSDKSlim::AdsScreensDummy>();
    screens.InterstitialScreen = &interstitial.gameObject();
    screens.RewardVideoScreen = &rewarded.gameObject();
    // No click is bound here: the buttons are only handed to the component. The rewarded screen
    // needs two of them, to tell a video that pays from one that fails.
    screens.InterstitialScreenCloseButton =
        &BigButton(*interstitial.Find("Card"), "Close", "CLOSE", menu_style::k_Orange, -40.0f);
    screens.RewardVideoScreenCloseButton =
        &BigButton(*rewarded.Find("Card"), "Close", "CLOSE WITH REWARD", menu_style::k_Green, 20.0f);
    screens.RewardVideoScreenFailButton = &BigButton(*rewarded.Find("Card"), "Fail", "FAIL",
                                                     menu_style::k_Grey, -110.0f, menu_style::k_SmallButton);
}

void BuildDebugPanel(engine::Scene& scene, engine::Transform& menus) {
    using VelmoraSDKSlim::AdsDebugButtons;
    engine::ui::Canvas& canvas = OverlayCanvas(scene, "Ads Debug Canvas", kDebugPanelOrder);
    RectTransform& panel = menu_style::Backdrop(canvas.transform(), kAdsDebugPanelName);
    RectTransform& card = menu_style::Card(panel, "Card", {1000.0f, 1500.0f}, 0.0f);
    menu_style::Title(card, "Title", "AD TESTS", 660.0f);
    // The text is handed over with its {0} slot still in place, and the toggle button below passes
    // this same text back to the component.
    engine::ui::Text& dummy = menu_style::Title(card, "Dummy Ads", "Dummy ads: {0}", 560.0f,
                                                menu_style::k_BodySize, menu_style::k_Muted);
    auto& buttons = panel.gameObject().AddComponent<AdsDebugButtons>();
    buttons.ForceDummyAds = &dummy;

    // Pairs a label with the method its button calls, so a new test needs only a new row in the
    // table.
    struct Entry {
        const char* label;
        void (AdsDebugButtons::*action)();
    };
    const Entry entries[] = {
        {"SHOW BANNER", &AdsDebugButtons::TestShowBanner},
        {"HIDE BANNER", &AdsDebugButtons::TestHideBanner},
        {"DESTROY BANNER", &AdsDebugButtons::TestDestroyBanner},
        {"FAIL BANNER", &AdsDebugButtons::TestFailBanner},
        {"LOAD INTERSTITIAL", &AdsDebugButtons::TestLoadInterstitial},
        {"SHOW INTERSTITIAL", &AdsDebugButtons::TestShowInterstitial},
        {"FAIL INTERSTITIAL", &AdsDebugButtons::TestFailInterstitial},
        {"SHOW REWARDED", &AdsDebugButtons::TestShowRewardVideo},
        {"FAIL REWARDED", &AdsDebugButtons::TestFailShowRewardVideo},
        {"DEBUGGER", &AdsDebugButtons::ShowMediationDebugPanel},
    };
    constexpr glm::vec2 kCell{440.0f, 100.0f};
    // Fills two columns row by row: entry 3 goes to x 230, y 290. The ten entries make five rows,
    // the last at y -100. A sixth row would land at -230 and overlap the toggle at -260.
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        const float x = (i % 2 == 0) ? -230.0f : 230.0f;
        const float y = 420.0f - static_cast<float>(i / 2) * 130.0f;
        auto& button =
            menu_style::BigButton(card, entries[i].label, entries[i].label, menu_style::k_Blue, y, kCell);
        // BigButton takes only a height, so the column's x has to be set afterwards.
        RectOf(button).SetAnchoredPosition({x, y});
        if (auto* label = button.gameObject().GetComponentInChildren<engine::ui::Text>())
            label->SetFontSize(34);
        button.onClick += engine::Bind(&buttons, entries[i].action);
    }
    auto& toggle = menu_style::BigButton(card, "TOGGLE DUMMY ADS", "TOGGLE DUMMY ADS", menu_style::k_Orange,
                                         -260.0f, {900.0f, 100.0f});
    // `buttons` refers to the component on the panel, not to a local object, so the capture stays
    // valid after this function returns, for as long as that component lives.
    toggle.onClick.Add([&buttons, text = engine::Ref<engine::ui::Text>(&dummy)] {
        buttons.ToggleForceDummyAds(text.Get());
    });
    menu_style::BigButton(card, "Close", "CLOSE", menu_style::k_Grey, -560.0f, menu_style::k_SmallButton)
        .onClick += engine::Bind(&buttons, &AdsDebugButtons::Close);

    // The hidden target: the settings screen's title.
    engine::Transform* settings = engine::ui::FindDeepChild(menus, "Screen_Settings");
    engine::Transform* title = settings != nullptr ? engine::ui::FindDeepChild(*settings, "Title") : nullptr;
    // Without a settings screen or its title the panel is still complete; only the hidden way in
    // is left out.
    if (title == nullptr) return;
    auto* text = title->gameObject().GetComponent<engine::ui::Text>();
    // A tap reaches the title only if its text takes raycasts, so this is switched on before the
    // title becomes a button.
    if (text != nullptr) text->SetRaycastTarget(true);
    auto& target = title->gameObject().AddComponent<VelmoraSDKSlim::ExtendedButton>();
    target.SetTargetGraphic(text);
    target.onClick += engine::Bind(&buttons, &AdsDebugButtons::TryOpenTestSuiteClicked);
}
}  // namespace

void BuildAdTesterTools(engine::Scene& scene, engine::Transform& menus) {
    BuildDummyScreens(scene);
    BuildDebugPanel(scene, menus);
}

}  // namespace content
