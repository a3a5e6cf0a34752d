/*
 * Builds the cross-promotion screens in code and wires their parts to the components that run
 * them. Each builder creates the elements, stores pointers to them in its component and binds the
 * buttons to that component's methods; the playback logic lives in those components. The two
 * full-screen overlays get canvases of their own and start hidden, while the native tile and the
 * "MORE GAMES" button are attached to existing menu screens found by name.
 * RegisterCrossPromotionTemplates has to run before a more-games tile can be made from its
 * template.
 */
#include "content/crosspromo/CrossPromotionPlacements.h"

#include "content/crosspromo/CrossPromotionStart.h"
#include "content/ui/GameWidgets.h"
#include "crosspromo/placements/MG_Manager.h"
#include "crosspromo/placements/MoreGame.h"
#include "crosspromo/placements/OverlayVisibility.h"
#include "crosspromo/placements/PromoPanelAnimation.h"
#include "crosspromo/placements/SetNativeAd.h"
#include "crosspromo/placements/VideoInterstitial.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilders.h"
#include "sdk/menus/screens/builders/MenuStyle.h"

namespace content {

namespace {
using engine::ui::RectTransform;

constexpr glm::vec4 k_Cover{0.03f, 0.04f, 0.07f, 0.97f};
constexpr glm::vec4 k_Screen{0.0f, 0.0f, 0.0f, 1.0f};
// Above the menus and the ad break's notice; the ad client's own screens still cover it.
constexpr int k_OverlayOrder = 30;
// The promo videos are 16:9.
constexpr glm::vec2 k_InterstitialVideo{1000.0f, 562.0f};
// Heights are rounded down to whole units: 900 x 9 / 16 is 506.25, stored as 506.
constexpr glm::vec2 k_PanelVideo{900.0f, 506.0f};
constexpr glm::vec2 k_TileVideo{480.0f, 270.0f};

// The cast is unchecked, so this may be used only on components whose object was created as a UI
// element.
RectTransform& Rect(engine::Component& component) {
    return static_cast<RectTransform&>(component.transform());
}

engine::ui::Image& Icon(engine::Transform& parent, std::string name, float size, const glm::vec2& at) {
    engine::ui::Image& icon =
        engine::ui::MakeImage(parent, std::move(name), menu_style::k_White, {size, size});
    Rect(icon).SetAnchoredPosition(at);
    return icon;
}

// Playback progress: a thin green bar nobody drags.
engine::ui::Slider& ProgressBar(engine::Transform& parent, const glm::vec2& size, float y) {
    engine::ui::Slider& bar = engine::ui::MakeSlider(parent, "Progress", size);
    Rect(bar).SetAnchoredPosition({0.0f, y});
    bar.SetInteractable(false);
    // The slider's parts are found by child name. A name that is not found is skipped without an
    // error, and the bar then keeps its default look for that part.
    if (engine::Transform* handle = engine::ui::FindDeepChild(bar.transform(), "Handle Slide Area"))
        handle->gameObject().SetActive(false);
    if (auto* back = engine::ui::FindDeepChild<engine::ui::Image>(bar.transform(), "Background"))
        back->SetColor(menu_style::k_Grey);
    if (auto* fill = engine::ui::FindDeepChild<engine::ui::Image>(bar.transform(), "Fill"))
        fill->SetColor(menu_style::k_Green);
    return bar;
}

// The loading state of an overlay: the app's icon over the video with a turning spinner and a caption.
PromoPanelAnimation& LoadingView(engine::GameObject& owner, engine::Transform& over, float iconSize,
                                 engine::ui::Image*& icon) {
    // The view hangs under `over`, but the animator and PromoPanelAnimation are added to `owner`,
    // so switching the view off does not switch them off as well. The icon comes back through the
    // reference parameter because the return value is the animation, from which callers take the
    // animator.
    RectTransform& view = engine::ui::CreateElement(owner.scene(), "Loading View", &over);
    view.StretchToParent();
    Rect(engine::ui::MakeImage(view, "Shade", k_Cover)).StretchToParent();
    // The spinner is 60 units larger than the icon made after it, which leaves 30 units showing on
    // each side: 320 around an icon of 260.
    engine::ui::Image& spinner =
        engine::ui::MakeImage(view, "Spinner", menu_style::k_Gold, {iconSize + 60.0f, iconSize + 60.0f});
    UseRoundedSprite(spinner);
    icon = &Icon(view, "Loading Icon", iconSize, {0.0f, 0.0f});
    menu_style::Title(view, "Caption", "LOADING", -iconSize * 0.5f - 80.0f, menu_style::k_BodySize,
                      menu_style::k_Muted);
    auto& animator = owner.AddComponent<engine::Animator>();
    auto& animation = owner.AddComponent<PromoPanelAnimation>();
    animation.animator = &animator;
    animation.loadingView = &view.gameObject();
    animation.spinner = &spinner.transform();
    return animation;
}

void BuildVideoInterstitial(engine::Scene& scene) {
    engine::ui::Canvas& canvas = engine::ui::MakeCanvas(
        scene, "Video Interstitial Canvas", menu_style::k_ReferenceResolution, 1.0f, k_OverlayOrder);
    RectTransform& overlay = engine::ui::Panel(canvas.transform(), "VideoInterstitial");
    Rect(engine::ui::MakeImage(overlay, "Cover", k_Cover)).StretchToParent();
    auto& group = overlay.gameObject().AddComponent<engine::ui::CanvasGroup>();
    // Hidden through the canvas group; the overlay's object stays active, and with it the
    // components added below.
    SetOverlayShown(group, false);
    RectTransform& safe = engine::ui::SafeAreaPanel(overlay, "Safe Area");

    auto& interstitial = overlay.gameObject().AddComponent<VelmoraSDKSlim::VideoInterstitial>();
    interstitial.canvasGroup = &group;
    // The app's name over the video, with its icon.
    interstitial.imgIcon = &Icon(safe, "App Icon", 140.0f, {-380.0f, 520.0f});
    engine::ui::Text& title = menu_style::Title(safe, "App Title", "", 520.0f, 64, menu_style::k_White);
    Rect(title).SetSizeDelta({620.0f, 90.0f});
    Rect(title).SetAnchoredPosition({90.0f, 520.0f});
    title.SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    interstitial.txtTitle = &title;
    menu_style::Title(safe, "Sponsored", "FROM OUR STUDIO", 640.0f, 32, menu_style::k_Muted);

    RectTransform& stage = Rect(engine::ui::MakeImage(safe, "Stage", k_Screen, k_InterstitialVideo));
    stage.SetAnchoredPosition({0.0f, 60.0f});
    auto& player = stage.gameObject().AddComponent<engine::video::VideoPlayer>();
    interstitial.videoPlayer = &player;
    interstitial.viewScreen = &engine::ui::MakeRawImage(stage, "Video", nullptr, k_InterstitialVideo);
    // The bar's position follows from the stage's: centre 60, less half the video's height of 281,
    // less 30, gives -251, just under the video. Moving the stage means changing the 60 here too.
    interstitial.loadingBar =
        &ProgressBar(safe, {k_InterstitialVideo.x, 18.0f}, 60.0f - k_InterstitialVideo.y * 0.5f - 30.0f);

    engine::ui::Image* loadingIcon = nullptr;
    // Added to the stage after the video image, since it has to cover the video while it loads.
    PromoPanelAnimation& animation = LoadingView(overlay.gameObject(), stage, 260.0f, loadingIcon);
    interstitial.imgLoading = loadingIcon;
    interstitial.anim = animation.animator;

    // The end panel, over the video once it has played: the app again, install and close.
    RectTransform& panel = menu_style::Card(safe, "End Panel", {860.0f, 760.0f}, 60.0f);
    // The same panel goes to both the interstitial and the animation, so the two act on one
    // object.
    interstitial.popUp = &panel.gameObject();
    animation.endPanel = &panel.gameObject();
    interstitial.imgAD = &Icon(panel, "Panel Icon", 240.0f, {0.0f, 190.0f});
    menu_style::Title(panel, "Panel Caption", "PLAY IT FREE", 20.0f, menu_style::k_BodySize,
                      menu_style::k_Gold);
    engine::ui::Button& install =
        menu_style::BigButton(panel, "Promo Install Button", "INSTALL", menu_style::k_Green, -130.0f);
    install.onClick += engine::Bind(&interstitial, &VelmoraSDKSlim::VideoInterstitial::OpenLink);
    engine::ui::Button& close = menu_style::BigButton(panel, "Promo Close Button", "CLOSE",
                                                      menu_style::k_Grey, -290.0f, menu_style::k_SmallButton);
    close.onClick += engine::Bind(&interstitial, &VelmoraSDKSlim::VideoInterstitial::CloseAd);
    // Unlike the overlay, the end panel is switched off as an object, once its contents are
    // complete.
    panel.gameObject().SetActive(false);
}

// The native tile on the welcome screen, at its left, clear of the title, the HUD's pills and the stick.
engine::GameObject* BuildNativeTile(engine::Transform& menus) {
    // Without a welcome screen there is no tile, and the null result tells the caller to leave it
    // out.
    engine::Transform* welcome = engine::ui::FindDeepChild(menus, "Screen_Welcome");
    if (welcome == nullptr) return nullptr;
    engine::Scene& scene = welcome->gameObject().scene();
    RectTransform& root = engine::ui::CreateElement(scene, "Native Ad", welcome);
    PlaceAt(root, {0.0f, 0.5f}, {40.0f, 200.0f})
        .SetSizeDelta({k_TileVideo.x + 40.0f, k_TileVideo.y + 150.0f});
    auto& native = root.gameObject().AddComponent<VelmoraSDKSlim::SetNativeAd>();
    // The player and the ad component sit on the root, not on the holder, so they stay active
    // while the holder is switched off at the end of this function.
    auto& player = root.gameObject().AddComponent<engine::video::VideoPlayer>();
    // A tile in a menu plays on, silently.
    player.SetIsLooping(true);
    player.SetAudioOutputMode(engine::video::VideoAudioOutputMode::None);
    native.videoPlayer = &player;

    engine::ui::Image& holder = MakeRoundedPanel(root, "Ad Holder", menu_style::k_Card,
                                                 {k_TileVideo.x + 40.0f, k_TileVideo.y + 150.0f});
    native.adHolder = &holder.gameObject();
    // The button is on the card itself, so the whole tile opens the link, not just the "PLAY"
    // label.
    auto& button = holder.gameObject().AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&holder);
    button.onClick += engine::Bind(&native, &VelmoraSDKSlim::SetNativeAd::OpenLink);
    engine::ui::RawImage& screen =
        engine::ui::MakeRawImage(holder.transform(), "Video", nullptr, k_TileVideo);
    Rect(screen).SetAnchoredPosition({0.0f, 40.0f});
    native.viewScreen = &screen;
    engine::ui::Text& label = engine::ui::Label(holder.transform(), "Title", "", 38, menu_style::k_White);
    label.SetFontStyle(engine::ui::FontStyle::Bold);
    // The title and the "PLAY" badge share the strip below the video. The title is 330 wide around
    // -70 and ends at 95; the badge is 140 wide around 170, so it starts at 100 and ends at 240,
    // level with the video's right edge. A wider title would run under the badge.
    Rect(label).SetSizeDelta({k_TileVideo.x - 150.0f, 60.0f});
    Rect(label).SetAnchoredPosition({-70.0f, -k_TileVideo.y * 0.5f - 10.0f});
    label.SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    native.productLable = &label;
    engine::ui::Image& play =
        MakeRoundedPanel(holder.transform(), "Play", menu_style::k_Green, {140.0f, 60.0f});
    Rect(play).SetAnchoredPosition({k_TileVideo.x * 0.5f - 70.0f, -k_TileVideo.y * 0.5f - 10.0f});
    // The badge is decoration and must not catch presses meant for the card's button beneath it.
    play.SetRaycastTarget(false);
    engine::ui::Text& playLabel =
        engine::ui::Label(play.transform(), "Label", "PLAY", 32, menu_style::k_White);
    playLabel.SetFontStyle(engine::ui::FontStyle::Bold);
    holder.gameObject().SetActive(false);
    return &root.gameObject();
}

// Builds one tile for the template. The gold highlight is made before the card so that it lies
// behind it: at 240 against the card's 210 it shows as a 15-unit border once switched on. It
// starts inactive, and MoreGame holds it in `select`.
engine::GameObject& BuildMoreGameTile(engine::Scene& scene) {
    RectTransform& tile = engine::ui::CreateElement(scene, "MoreGame");
    tile.SetSizeDelta({240.0f, 240.0f});
    auto& game = tile.gameObject().AddComponent<MoreGame>();
    engine::ui::Image& highlight = MakeRoundedPanel(tile, "Select", menu_style::k_Gold, {240.0f, 240.0f});
    highlight.SetRaycastTarget(false);
    highlight.gameObject().SetActive(false);
    game.select = &highlight.gameObject();
    engine::ui::Image& back = MakeRoundedPanel(tile, "Back", menu_style::k_Card, {210.0f, 210.0f});
    auto& button = back.gameObject().AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&back);
    button.onClick += engine::Bind(&game, &MoreGame::OnButtonPress);
    engine::ui::Image& icon =
        engine::ui::MakeImage(back.transform(), "Icon", menu_style::k_White, {180.0f, 180.0f});
    icon.SetRaycastTarget(false);
    game.productIcon = &icon;
    return tile.gameObject();
}

// Tiles sit in a row, laid out by their order under the row (the order changes as watched tiles move last).
class TileRow : public engine::Component {
public:
    // Centre to centre: tiles 240 wide are left 40 units apart.
    static constexpr float k_Spacing = 280.0f;

protected:
    // Positions are worked out again every frame, so a change in the order or number of tiles
    // needs no notice to this component. The row is centred on zero: three tiles land at -280, 0
    // and 280, and four at -420, -140, 140 and 420. Every child must be a UI element, as the cast
    // below is unchecked.
    void LateUpdate() override {
        const int count = transform().childCount();
        for (int i = 0; i < count; ++i) {
            auto& tile = static_cast<RectTransform&>(*transform().GetChild(i));
            tile.SetAnchoredPosition(
                {(static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * k_Spacing, 0.0f});
        }
    }
};

// The more-games panel: the selected app's video on the shared surface, its progress, the row of tiles,
// install and close.
MG_Manager& BuildMoreGamesPanel(engine::Scene& scene) {
    engine::ui::Canvas& canvas = engine::ui::MakeCanvas(
        scene, "More Games Canvas", menu_style::k_ReferenceResolution, 1.0f, k_OverlayOrder);
    RectTransform& overlay = engine::ui::Panel(canvas.transform(), "MoreGames");
    Rect(engine::ui::MakeImage(overlay, "Cover", k_Cover)).StretchToParent();
    auto& group = overlay.gameObject().AddComponent<engine::ui::CanvasGroup>();
    SetOverlayShown(group, false);
    RectTransform& safe = engine::ui::SafeAreaPanel(overlay, "Safe Area");
    menu_style::Title(safe, "Title", "MORE GAMES", 640.0f, menu_style::k_TitleSize, menu_style::k_Gold);

    auto& manager = overlay.gameObject().AddComponent<MG_Manager>();
    manager.canvasGroup = &group;
    manager.adsLimit = 3;
    manager.moreGameMinimumLevel = 1;
    // This is the template's name, not an object, so it must match the one registered in
    // RegisterCrossPromotionTemplates.
    manager.moreGameReff = kMoreGameTileTemplate;
    RectTransform& stage = Rect(engine::ui::MakeImage(safe, "Stage", k_Screen, k_PanelVideo));
    stage.SetAnchoredPosition({0.0f, 220.0f});
    manager.videoPlayer = &stage.gameObject().AddComponent<engine::video::VideoPlayer>();
    manager.rawImage = &engine::ui::MakeRawImage(stage, "Video", nullptr, k_PanelVideo);
    // Worked out like the interstitial's bar: 220 less half the video's height of 253, less 28,
    // gives -61. The 220 repeats the stage's position and has to change with it.
    manager.loadingBar = &ProgressBar(safe, {k_PanelVideo.x, 16.0f}, 220.0f - k_PanelVideo.y * 0.5f - 28.0f);
    engine::ui::Image* loadingIcon = nullptr;
    PromoPanelAnimation& animation = LoadingView(overlay.gameObject(), stage, 220.0f, loadingIcon);
    manager.imgLoading = loadingIcon;
    manager.anim = animation.animator;

    RectTransform& tiles = engine::ui::CreateElement(scene, "Tiles", &safe);
    tiles.SetAnchoredPosition({0.0f, -230.0f});
    // Three tiles span 2 x 280 + 240 = 800 units and fit in this width. A fourth would need 1080,
    // so a higher adsLimit calls for a new layout as well.
    tiles.SetSizeDelta({840.0f, 260.0f});
    tiles.gameObject().AddComponent<TileRow>();
    manager.adsPanel = &tiles;
    engine::ui::Button& install =
        menu_style::BigButton(safe, "More Games Install Button", "INSTALL", menu_style::k_Green, -470.0f);
    install.onClick += engine::Bind(&manager, &MG_Manager::OpenUrl);
    engine::ui::Button& close = menu_style::BigButton(safe, "More Games Close Button", "CLOSE",
                                                      menu_style::k_Grey, -640.0f, menu_style::k_SmallButton);
    close.onClick += engine::Bind(&manager, &MG_Manager::CloseAd);
    return manager;
}

// The settings screen's button to the more-games panel, under the settings card. Opening the settings fills
// the panel's tiles, so that the button finds them ready.
class MoreGamesButton : public engine::Component {
protected:
    void OnEnable() override {
        // The settings screen can be enabled when no panel exists, so the instance is tested
        // before it is used.
        if (!MG_Manager::IsInstanceNull()) MG_Manager::Instance().InitMG_Ads();
    }
};

void BuildMoreGamesButton(engine::Transform& menus) {
    engine::Transform* settings = engine::ui::FindDeepChild(menus, "Screen_Settings");
    // The card is searched for inside the settings screen, not in all the menus, so that another
    // screen's "Card" cannot be picked. If either is missing, no button is added.
    engine::Transform* card = settings != nullptr ? engine::ui::FindDeepChild(*settings, "Card") : nullptr;
    if (card == nullptr) return;
    engine::ui::Button& button = menu_style::BigButton(*card, "More Games Button", "MORE GAMES",
                                                       menu_style::k_Gold, -590.0f, {420.0f, 100.0f});
    button.gameObject().AddComponent<MoreGamesButton>();
    // The handler captures nothing and looks the panel up at each press, so it holds no pointer
    // that could outlive the panel.
    button.onClick.Add([] {
        if (!MG_Manager::IsInstanceNull()) MG_Manager::Instance().Show_MoreGameAd();
    });
}
}  // namespace

void RegisterCrossPromotionTemplates(engine::Engine& engine) {
    engine.resources().RegisterTemplate(kMoreGameTileTemplate, BuildMoreGameTile);
}

// The panel is built before the settings button that opens it, so its manager is already in the
// scene when the button is added.
void BuildCrossPromotionPlacements(engine::Scene& scene, kiv::KIV_Settings& service,
                                   engine::Transform& menus) {
    BuildVideoInterstitial(scene);
    BuildMoreGamesPanel(scene);
    BuildMoreGamesButton(menus);
    auto& start = scene.CreateGameObject("CrossPromotionStart").AddComponent<CrossPromotionStart>();
    // Only the address is stored, so the service must outlive the CrossPromotionStart object.
    start.service = &service;
    // The native tile is the one placement listed here, and the list stays as it was when the
    // menus have no welcome screen.
    if (engine::GameObject* tile = BuildNativeTile(menus)) start.placements.emplace_back(tile);
}

}  // namespace content
