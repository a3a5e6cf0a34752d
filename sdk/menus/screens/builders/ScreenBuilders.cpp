/*
 * Builds the menu screens as element trees in code and attaches the component that drives each
 * one. Small helpers make the parts that repeat, such as switch rows and video buttons, and each
 * screen builder starts from ScreenElement, which fixes whether the screen is shown before it gets
 * children. Child names matter here, because screens and widgets find their parts by name.
 * BuildMenuScreens puts the five managed screens under one root and adds the registry after them;
 * the briefcase popup and the loading view are built on their own and get their references
 * assigned directly.
 */
#include "sdk/menus/screens/builders/ScreenBuilders.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilders.h"
#include "sdk/menus/hud/CoinGroup.h"
#include "sdk/menus/screens/builders/MenuStyle.h"
#include "sdk/menus/widgets/ExtendedButton.h"
#include "sdk/menus/widgets/ImageToggle.h"
#include "sdk/menus/widgets/ToggleButton.h"

using engine::ui::RectTransform;
using namespace menu_style;

namespace {

// Six entries serve five labels: the track runs from 0 to 5, so a position cut to a whole number
// can be 0, 1, 2, 3, 4 or, at the very end, 5.
constexpr std::array k_Multipliers{2, 3, 5,
                                   3, 2, 2};  // the last is the end of the swing, under the last label
// Sets how many equal segments the 860-wide track is divided into, so it has to agree with
// k_SliderRange for one unit of travel to cover one label.
constexpr int k_MultiplierLabels = 5;
constexpr float k_SliderRange = 5.0f;

// Returns the same element, so a position can be set in the middle of a creation expression or
// chained with SetSizeDelta.
RectTransform& At(RectTransform& element, const glm::vec2& position) {
    element.SetAnchoredPosition(position);
    return element;
}

// The cast is unchecked: pass only components whose element was made by the UI builders and so has
// a RectTransform.
RectTransform& Rect(engine::Component& component) {
    return static_cast<RectTransform&>(component.transform());
}

// A hidden screen is hidden before anything is put on it, so nothing on it starts until it opens.
RectTransform& ScreenElement(engine::Transform& parent, std::string name, bool shown, bool withBackdrop) {
    RectTransform& screen =
        withBackdrop ? Backdrop(parent, std::move(name)) : engine::ui::Panel(parent, std::move(name));
    screen.gameObject().SetActive(shown);
    return screen;
}

// An on/off pair of images for an ImageToggle on `owner`.
VelmoraSDKSlim::ImageToggle& OnOffImages(engine::Transform& owner, const glm::vec2& size, const glm::vec4& on,
                                         const glm::vec4& off) {
    // Makes both images but picks neither; which one shows is settled by the first call to
    // ImageToggle::Set.
    auto& toggle = owner.gameObject().AddComponent<VelmoraSDKSlim::ImageToggle>();
    toggle.OnImage = &engine::ui::MakeImage(owner, "On", on, size);
    toggle.OffImage = &engine::ui::MakeImage(owner, "Off", off, size);
    return toggle;
}

// A switch row: the title on the left, the track with its sliding knob on the right.
void SwitchRow(engine::Transform& parent, std::string name, float y) {
    // The children's names are a contract with ToggleButton::SetRefs, which searches for "Title",
    // "offPosition" and "onPosition"; renaming one here leaves that reference empty.
    RectTransform& row =
        At(engine::ui::CreateElement(parent.gameObject().scene(), std::move(name), &parent), {0.0f, y});
    row.SetSizeDelta({760.0f, 130.0f});
    // Left blank because ToggleButton::Set supplies the text.
    Rect(engine::ui::Label(row, "Title", "", k_BodySize, k_White)).SetAnchoredPosition({-200.0f, 0.0f});

    engine::ui::Image& track = engine::ui::MakeImage(row, "Track", k_Grey, {220.0f, 100.0f});
    Rect(track).SetAnchoredPosition({230.0f, 0.0f});
    // The button is on the track rather than the row, so a tap on the title does not flip the
    // switch.
    track.gameObject().AddComponent<engine::ui::Button>().SetTargetGraphic(&track);
    engine::Scene& scene = parent.gameObject().scene();
    // The two marks are empty elements that only hold positions. With the 220-wide track and the
    // 90-wide knob, a centre at 55 puts the knob's edge at 100, which leaves 10 before the track's
    // end at 110.
    At(engine::ui::CreateElement(scene, "offPosition", &track.transform()), {-55.0f, 0.0f});
    At(engine::ui::CreateElement(scene, "onPosition", &track.transform()), {55.0f, 0.0f});
    // The knob has the same parent as the two marks, because ToggleButton copies a mark's local
    // position straight to it.
    RectTransform& knob = engine::ui::CreateElement(scene, "Knob", &track.transform());
    knob.SetSizeDelta({90.0f, 90.0f});
    OnOffImages(knob, {90.0f, 90.0f}, k_Green, k_White);

    // Has to come last: SetRefs searches the children once, so the button, the marks and the knob
    // must already exist.
    row.gameObject().AddComponent<VelmoraSDKSlim::UI::ToggleButton>().SetRefs();
}

// A rewarded-video button that greys its face and label while no video is ready.
VelmoraSDKSlim::ExtendedButton& VideoButton(engine::Transform& parent, std::string name, std::string label,
                                            float y) {
    // The ExtendedButton type is kept in the return value because its SetInteractable, which does
    // the greying, is reached only through that type and not through a Button reference.
    auto& button =
        BigButton<VelmoraSDKSlim::ExtendedButton>(parent, std::move(name), std::move(label), k_Green, y);
    // "Face" and "Label" are the names ButtonFace is expected to give its parts. If one is not
    // found, its list stays empty and that part is simply not greyed.
    engine::Transform* face = button.transform().Find("Face");
    if (face != nullptr) {
        button.m_Images = {face->gameObject().GetComponent<engine::ui::Image>()};
        if (engine::Transform* text = face->Find("Label")) {
            button.m_Texts = {text->gameObject().GetComponent<engine::ui::Text>()};
        }
    }
    // Must follow the filling of both lists. Without stored colours, SetInteractable would log an
    // error and leave the graphics as they are.
    button.StoreOriginalColors();
    return button;
}

// Used where a screen offers a way past the video; it is grey and smaller than the video button so
// that the offer stands out.
engine::ui::Button& NoThanksButton(engine::Transform& parent, float y) {
    return BigButton(parent, "No Thanks Button", "No Thanks", k_Grey, y, k_SmallButton);
}

}  // namespace

// The one managed screen that is built shown, and without a backdrop.
Screen_Welcome& BuildWelcomeScreen(engine::Transform& parent) {
    RectTransform& screen = ScreenElement(parent, "Screen_Welcome", true, false);
    // The whole screen is the start button; the corner buttons sit above it and take their own taps.
    engine::ui::Image& tapArea = engine::ui::MakeImage(screen, "Tap To Start", glm::vec4(0.0f));
    // Stretched over the screen so that a tap anywhere outside the corner buttons counts; the
    // image has zero alpha and serves only as the button's target.
    Rect(tapArea).StretchToParent();
    tapArea.gameObject().AddComponent<engine::ui::Button>().SetTargetGraphic(&tapArea);
    Title(screen, "Game Title", "LOCKUP", 520.0f, 96, k_Gold);
    Title(screen, "Tap Hint", "TAP TO START", -560.0f, k_TitleSize, k_White);

    // One of the two shows, in the bottom-right corner: free of the HUD on a portrait and a landscape screen.
    const auto toCorner = [](RectTransform& button) {
        // Both anchors are the bottom-right corner, so the offset is measured from there. A
        // 150-wide button centred 130 from each edge leaves a margin of 55.
        button.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
        button.SetAnchoredPosition({-130.0f, 130.0f});
    };
    // The height of 0 passed here is temporary; toCorner replaces both the anchors and the
    // position.
    engine::ui::Button& vibration = BigButton(screen, "VibrationButton", "", k_Blue, 0.0f, {150.0f, 150.0f});
    toCorner(Rect(vibration));
    RectTransform& icon =
        engine::ui::CreateElement(screen.gameObject().scene(), "VibrationIcon", &vibration.transform());
    icon.SetSizeDelta({80.0f, 80.0f});
    OnOffImages(icon, {80.0f, 80.0f}, k_White, k_Grey);
    engine::ui::Button& settings = BigButton(screen, "SettingsButton", "...", k_Blue, 0.0f, {150.0f, 150.0f});
    // Takes exactly the same place as the vibration button, so the two must not be shown together.
    toCorner(Rect(settings));

    // Added after the children, so that the names it looks up exist by the time it starts.
    auto& welcome = screen.gameObject().AddComponent<Screen_Welcome>();
    welcome.HideOnReset = false;
    return welcome;
}

// The three rows are 150 apart and 130 high, which leaves a gap of 20 between them.
Screen_Settings& BuildSettingsScreen(engine::Transform& parent) {
    RectTransform& screen = ScreenElement(parent, "Screen_Settings", false, true);
    RectTransform& card = Card(screen, "Card", {860.0f, 1000.0f}, 0.0f);
    Title(card, "Title", "SETTINGS", 380.0f);
    SwitchRow(card, "MusicToggle", 180.0f);
    SwitchRow(card, "SFXToggle", 30.0f);
    SwitchRow(card, "VibrationToggle", -120.0f);
    BigButton(card, "CloseButton", "CLOSE", k_Orange, -320.0f, k_SmallButton);
    // Title makes bold text, so the style is set back to normal for this small muted line.
    Title(card, "GameVersion", "", -450.0f, 32, k_Muted).SetFontStyle(engine::ui::FontStyle::Normal);
    return screen.gameObject().AddComponent<Screen_Settings>();
}

// Makes a slider that the player cannot move, with one label per segment of its track. The
// RewardSlider component gets the slider, the multipliers and the labels assigned directly instead
// of finding them by name.
RewardSlider& BuildRewardSlider(engine::Transform& parent, float y) {
    RectTransform& root = engine::ui::CreateElement(parent.gameObject().scene(), "Reward Slider", &parent);
    At(root, {0.0f, y}).SetSizeDelta({860.0f, 160.0f});
    auto& reward = root.gameObject().AddComponent<RewardSlider>();

    engine::ui::Slider& slider = engine::ui::MakeSlider(root, "Slider", {860.0f, 60.0f});
    slider.SetMinValue(0.0f);
    slider.SetMaxValue(k_SliderRange);
    slider.SetInteractable(false);  // the needle moves by itself
    reward.slider = &slider;
    reward.rewardMultiplier.assign(k_Multipliers.begin(), k_Multipliers.end());
    // 860 / 5 gives segments 172 wide.
    const float segment = 860.0f / k_MultiplierLabels;
    for (int i = 0; i < k_MultiplierLabels; ++i) {
        engine::ui::Text& label =
            Title(slider.transform(), "Multiplier " + std::to_string(i), "", 70.0f, k_BodySize, k_Gold);
        // Title makes its text as wide as the reference, so each label is narrowed to its own
        // segment and only the height is kept.
        Rect(label).SetSizeDelta({segment, Rect(label).sizeDelta().y});
        // Centres the label on its segment, counting from the track's left end at -430: label 0 is
        // at -430 + 172 * 0.5 = -344, label 2 at 0 and label 4 at 344.
        Rect(label).SetAnchoredPosition({-430.0f + segment * (static_cast<float>(i) + 0.5f), 70.0f});
        // Labels are added from left to right, so label i stands at the same index as multiplier
        // i.
        reward.txtRewardMultiplier.emplace_back(&label);
    }
    return reward;
}

// From top to bottom: the title, the coin amount, the multiplier slider, the video claim and the
// plain way out.
Screen_LevelCompleted& BuildLevelCompletedScreen(engine::Transform& parent) {
    RectTransform& screen = ScreenElement(parent, "Screen_LevelCompleted", false, true);
    Title(screen, "Title", "LEVEL COMPLETE!", 620.0f, 80, k_Gold);

    RectTransform& coins =
        At(engine::ui::CreateElement(screen.gameObject().scene(), "Coin Group", &screen), {0.0f, 330.0f});
    coins.SetSizeDelta({600.0f, 160.0f});
    Rect(engine::ui::Label(coins, "Amount", "200", 72, k_White)).SetAnchoredPosition({60.0f, 0.0f});
    Rect(engine::ui::MakeImage(coins, "Coin", k_Gold, {120.0f, 120.0f})).SetAnchoredPosition({-150.0f, 0.0f});
    // Comes after "Amount" and "Coin", so the group is complete when its component is added.
    coins.gameObject().AddComponent<VelmoraSDKSlim::CoinGroup>();

    BuildRewardSlider(screen, 60.0f);
    VideoButton(screen, "Claim RV Button", "CLAIM x", -220.0f);
    NoThanksButton(screen, -480.0f);
    return screen.gameObject().AddComponent<Screen_LevelCompleted>();
}

Screen_LevelFailed& BuildLevelFailedScreen(engine::Transform& parent) {
    RectTransform& screen = ScreenElement(parent, "Screen_LevelFailed", false, true);
    Title(screen, "Title", "LEVEL FAILED", 300.0f, 80, k_Orange);
    // A plain button and not a VideoButton: retrying does not depend on a video being ready.
    BigButton(screen, "Tap To Restart", "TRY AGAIN", k_Green, -200.0f);
    return screen.gameObject().AddComponent<Screen_LevelFailed>();
}

Screen_LevelFailedwithRevive& BuildLevelFailedWithReviveScreen(engine::Transform& parent) {
    RectTransform& screen = ScreenElement(parent, "Screen_LevelFailedwithRevive", false, true);
    Title(screen, "Title", "CONTINUE?", 620.0f, 80, k_White);
    // The track has the same size and position as the circle made next, so it shows wherever the
    // circle is not filled.
    Rect(engine::ui::MakeImage(screen, "RV Circle Track", k_Card, {420.0f, 420.0f}))
        .SetAnchoredPosition({0.0f, 220.0f});
    engine::ui::Image& circle = engine::ui::MakeImage(screen, "RV Circle", k_Orange, {420.0f, 420.0f});
    circle.SetType(engine::ui::Image::Type::Filled);
    // A radial fill starting at the top lets the circle work as a countdown ring: changing the
    // fill amount sweeps its edge around the centre.
    circle.SetFillMethod(engine::ui::FillMethod::Radial360);
    circle.SetFillOrigin(static_cast<int>(engine::ui::Origin360::Top));
    Rect(circle).SetAnchoredPosition({0.0f, 220.0f});
    VideoButton(screen, "Revive Button", "REVIVE", -220.0f);
    NoThanksButton(screen, -480.0f);
    return screen.gameObject().AddComponent<Screen_LevelFailedwithRevive>();
}

VelmoraSDKSlim::MenuManagerV1::MenuScreensRefs& BuildMenuScreens(engine::Transform& canvas) {
    RectTransform& root = engine::ui::Panel(canvas, "Menu Screens");
    BuildWelcomeScreen(root);
    BuildSettingsScreen(root);
    BuildLevelCompletedScreen(root);
    BuildLevelFailedScreen(root);
    BuildLevelFailedWithReviveScreen(root);
    // Last, so that the registry finds every screen when it starts.
    auto& registry = root.gameObject().AddComponent<VelmoraSDKSlim::MenuManagerV1::MenuScreensRefs>();
    registry.reloadScreensList();
    return registry;
}

Screen_Brieface& BuildBriefcasePopup(engine::Transform& parent, engine::AudioClipPtr cashCollect) {
    RectTransform& popup = ScreenElement(parent, "Briefcase Popup", false, true);
    RectTransform& card = Card(popup, "Card", {820.0f, 900.0f}, 0.0f);
    Title(card, "Title", "BRIEFCASE!", 330.0f, 76, k_Gold);
    engine::ui::Text& offer = Title(card, "Offer", "", 200.0f, 40, k_White);
    offer.SetFontStyle(engine::ui::FontStyle::Normal);
    Rect(offer).SetSizeDelta({720.0f, 150.0f});
    engine::ui::Text& reward = Title(card, "Reward", "", 60.0f, 96, k_Gold);
    // Created before the buttons because their click handlers bind to this component. It is on the
    // popup's root, not on the card.
    auto& briefcase = popup.gameObject().AddComponent<Screen_Brieface>();
    briefcase.txtCurrReward = &reward;
    briefcase.txtOffer = &offer;
    // The clip is moved out of the parameter, so cashCollect must not be used below this line.
    briefcase.cashCollect = std::move(cashCollect);
    engine::ui::Button& video = BigButton(card, "Video Button", "GET IT", k_Green, -140.0f);
    briefcase.btnVideo = &video;
    video.onClick += engine::Bind(&briefcase, &Screen_Brieface::VideoReward);
    engine::ui::Button& close = NoThanksButton(card, -340.0f);
    // NoThanksButton gives every button the same name, so this one is renamed to match its role
    // here.
    close.gameObject().SetName("Close Button");
    close.onClick += engine::Bind(&briefcase, &Screen_Brieface::Close);
    // The popup is inactive at this point, so the search passes true to include inactive children.
    briefcase.txtClose = close.gameObject().GetComponentInChildren<engine::ui::Text>(true);
    return briefcase;
}

Screen_Loading& BuildLoadingScreen(engine::Transform& parent) {
    RectTransform& view = ScreenElement(parent, "Loading", false, false);
    // Uses the shared backdrop colour but with alpha 1 instead of 0.82, so the scene being loaded
    // does not show through.
    Rect(engine::ui::MakeImage(view, "Backdrop", glm::vec4(k_Backdrop.r, k_Backdrop.g, k_Backdrop.b, 1.0f)))
        .StretchToParent();
    Title(view, "Title", "LOADING...", 120.0f);
    engine::ui::Slider& bar = engine::ui::MakeSlider(view, "Progress", {760.0f, 60.0f});
    bar.SetInteractable(false);
    Rect(bar).SetAnchoredPosition({0.0f, -60.0f});
    // The component sits beside the view, on the parent, so hiding the view does not stop its loading.
    auto& loading = parent.gameObject().AddComponent<Screen_Loading>();
    loading.filler = &bar;
    // The component shows and hides this element, never its own object.
    loading.holder = &view.gameObject();
    return loading;
}
