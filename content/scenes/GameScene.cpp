#include "content/scenes/GameScene.h"

#include "boot/SplashScreenManager.h"
#include "boot/consent/AppTrackingTransparencyExample.h"
#include "boot/consent/ConsentButton.h"
#include "boot/consent/ConsentManager.h"
#include "content/auctions/AuctionCatalogueLoader.h"
#include "content/crosspromo/CrossPromotionPlacements.h"
#include "content/data/ClockSettings.h"
#include "content/data/DataFile.h"
#include "content/data/GameDataStatus.h"
#include "content/data/PlayerSettings.h"
#include "content/data/RewardSettings.h"
#include "content/guide/TutorialBuilder.h"
#include "content/hud/GameHud.h"
#include "content/hud/KeepClearOfBanner.h"
#include "content/hud/RewardedVideoButton.h"
#include "content/interface/AdOverlays.h"
#include "content/interface/AuctionScreens.h"
#include "content/interface/FadeImage.h"
#include "content/interface/GuidePanelBuilder.h"
#include "content/interface/HudClockAndTab.h"
#include "content/interface/InteractionsPanel.h"
#include "content/interface/OnFootControls.h"
#include "content/interface/ShopScreenBuilder.h"
#include "content/interface/SplashOverlay.h"
#include "content/interface/ToolSelector.h"
#include "content/items/ItemContent.h"
#include "content/rateus/RateUsPopupBuilder.h"
#include "content/sounds/GameSound.h"
#include "content/vehicles/PickupTruck.h"
#include "content/vehicles/VehicleControls.h"
#include "content/vehicles/VehicleSystem.h"
#include "content/world/Town.h"
#include "crosspromo/placements/KIV_Ads.h"
#include "crosspromo/service/KIV_Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/TouchDragLookSource.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilders.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionScreen.h"
#include "game/auction/AuctionUi.h"
#include "game/common/HiddenUnderPanels.h"
#include "game/common/InputSystem.h"
#include "game/common/PlayerManager.h"
#include "game/common/PopupManager.h"
#include "game/common/SoundReference.h"
#include "game/guide/GameGuide.h"
#include "game/guide/GuideLinesLayout.h"
#include "game/guide/GuidePanel.h"
#include "game/guide/PathSystem.h"
#include "game/guide/RouteGuide.h"
#include "game/guide/tasks/TaskUI.h"
#include "game/player/StartingGrant.h"
#include "game/player/tools/ToolScreen.h"
#include "game/shop/GameTimer.h"
#include "game/shop/ShopScreen.h"
#include "game/storage/DataManager.h"
#include "game/storage/WonUnitKeeper.h"
#include "game/storage/interaction/GameInteractions.h"
#include "game/storage/interaction/RaySystem.h"
#include "platform/ads/AdScreen.h"
#include "platform/consent/ConsentDialog.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/BannerHelpManager.h"
#include "sdk/ads/admob/AdmobBanner.h"
#include "sdk/ads/admob/AdmobInterstitial.h"
#include "sdk/ads/admob/AdmobMediation.h"
#include "sdk/ads/admob/AdmobRewardVideo.h"
#include "sdk/ads/appopen/AppOpenAdController.h"
#include "sdk/ads/overlays/AdsInterstitialPreview.h"
#include "sdk/core/input/InputManager.h"
#include "sdk/core/managers/Managers.h"
#include "sdk/core/pools/PoolManager.h"
#include "sdk/menus/manager/MenuManager.h"
#include "sdk/menus/screens/builders/MenuStyle.h"
#include "sdk/menus/screens/builders/ScreenBuilders.h"
#include "sdk/sound/SoundManager.h"

namespace content {

namespace {
// Lines of the tutorial's task list; its assets hold fewer.
constexpr int kTaskListSlots = 5;

// The ads manager with its AdMob network: the banner, and the interstitials and rewarded videos of the high
// floor tried before the low one.
void BuildAdsManager(engine::Scene& scene, engine::GameObject& managers) {
    using namespace VelmoraSDKSlim;
    engine::GameObject& ads = scene.CreateGameObject("AdsManager", &managers.transform());
    engine::GameObject& network = scene.CreateGameObject("AdmobMediation", &ads.transform());
    auto& mediation = network.AddComponent<AdmobMediation>();
    scene.CreateGameObject("AdmobBanner", &network.transform()).AddComponent<AdmobBanner>();
    scene.CreateGameObject("AdmobInterstitial High", &network.transform()).AddComponent<AdmobInterstitial>();
    scene.CreateGameObject("AdmobInterstitial Low", &network.transform())
        .AddComponent<AdmobInterstitial>()
        .interstitialPlacement = AdmobInterstitial::InterstitialPlacement::InterstitialLow;
    scene.CreateGameObject("AdmobRewardVideo High", &network.transform()).AddComponent<AdmobRewardVideo>();
    scene.CreateGameObject("AdmobRewardVideo Low", &network.transform())
        .AddComponent<AdmobRewardVideo>()
        .rewardedPlacement = AdmobRewardVideo::RewardedPlacement::RewardedLow;
    ads.AddComponent<AdsManager>().InterstitialPreview = &BuildInterstitialPreview(scene);
    // App-open ads when the game comes back to the foreground, on the network above.
    scene.CreateGameObject("AppOpenAdController", &ads.transform())
        .AddComponent<AppOpenAdController>()
        .admobMediation = &mediation;
    scene.CreateGameObject("BannerHelpManager", &managers.transform()).AddComponent<BannerHelpManager>();
}

// The consent flow that starts the ads, and what the ad and consent clients draw over everything.
platform::ads::AdScreen& BuildConsentAndAdScreens(engine::Scene& scene) {
    scene.CreateGameObject("ConsentManager").AddComponent<ConsentManager>();
    scene.CreateGameObject("AppTrackingTransparency").AddComponent<AppTrackingTransparencyExample>();
    scene.CreateGameObject("Consent Dialog").AddComponent<platform::consent::ConsentDialog>();
    return scene.CreateGameObject("Ad Screen").AddComponent<platform::ads::AdScreen>();
}

// The settings screen's privacy button, which opens the privacy-options form.
void BuildPrivacyButton(engine::Transform& menus) {
    engine::Transform* card = engine::ui::FindDeepChild(menus, "Screen_Settings");
    if (card != nullptr) card = engine::ui::FindDeepChild(*card, "Card");
    if (card == nullptr) return;
    engine::ui::RectTransform& holder =
        engine::ui::CreateElement(card->gameObject().scene(), "Privacy", card);
    engine::ui::Button& button = menu_style::BigButton(holder, "Privacy Button", "PRIVACY",
                                                       menu_style::k_Blue, -215.0f, {420.0f, 80.0f});
    holder.gameObject().AddComponent<ConsentButton>()._privacyButton = &button;
}

void BuildManagers(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateGameObject("Managers");
    auto& managers = root.AddComponent<VelmoraSDKSlim::Managers>();
    scene.CreateGameObject("StorageManager", &root.transform())
        .AddComponent<VelmoraSDKSlim::StorageManager>();
    scene.CreateGameObject("AnalyticsManager", &root.transform())
        .AddComponent<VelmoraSDKSlim::AnalyticsManager>();
    scene.CreateGameObject("RemoteSettingsManager", &root.transform())
        .AddComponent<VelmoraSDKSlim::RemoteSettingsManager>();
    scene.CreateGameObject("GameManager", &root.transform()).AddComponent<VelmoraSDKSlim::GameManager>();
    BuildAdsManager(scene, root);
    scene.CreateGameObject("InputManager", &root.transform()).AddComponent<VelmoraSDKSlim::InputManager>();
    scene.CreateGameObject("MenuManager", &root.transform())
        .AddComponent<VelmoraSDKSlim::MenuManagerV1::MenuManager>();
    auto& pools =
        scene.CreateGameObject("PoolManager", &root.transform()).AddComponent<VelmoraSDKSlim::PoolManager>();
    // Enough coins for a whole payout shower without growing the pool.
    pools.PoolItemsDefinition[VelmoraSDKSlim::ePoolType::CoinUI] = {false, kCoinUITemplate, {}, 20};
    scene.CreateGameObject("HapticManager", &root.transform()).AddComponent<VelmoraSDKSlim::HapticManager>();
    // The studio splash fades over the town while the managers start; it begins once its art is wired.
    engine::GameObject& splash = scene.CreateGameObject("SplashScreen", &root.transform());
    splash.SetActive(false);
    auto& fade = splash.AddComponent<boot::SplashScreenManager>();
    fade.ShowSplash = true;
    const SplashOverlay overlay = BuildSplashOverlay(scene);
    fade.m_SplashCanvas = &overlay.canvas;
    fade.m_SplashBackground = &overlay.background;
    fade.m_SplashLogo = &overlay.logo;
    splash.SetActive(true);
    BuildRateUsPopup(scene, root);
    managers.Reset();
}

// The cross-promotion service downloads the studio's catalogue as the scene starts; its facade then hands the
// ad-unit ids to the ad networks.
kiv::KIV_Settings& BuildCrossPromotion(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateGameObject("CrossPromotion");
    auto& service = root.AddComponent<kiv::KIV_Settings>();
    scene.CreateGameObject("KIV_Ads", &root.transform()).AddComponent<KIV_Ads>().KIV_Settings_instance =
        &service;
    return service;
}

void BuildSoundManager(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateGameObject("SoundManager");
    auto& sound = object.AddComponent<VelmoraSDKSlim::SoundManager>();
    auto source = [&](const char* name, float volume) -> engine::AudioSource& {
        auto& added = scene.CreateGameObject(name, &object.transform()).AddComponent<engine::AudioSource>();
        added.SetPlayOnAwake(false);
        added.SetVolume(volume);
        return added;
    };
    engine::AudioSource& music = source("Music", 0.45f);
    music.SetLoop(true);
    sound.MusicSource = &music;
    sound.SFXGameAudioSource = &source("SFX Game", 1.0f);
    sound.SFXUIAudioSource = &source("SFX UI", 0.8f);

    if (const auto* clips = engine::Engine::Get().services().Get<GameSoundLibrary>()) {
        // The loop starts with the scene and never stops; the stored mute silences it on its source.
        music.gameObject().SetActive(false);
        music.SetClip(clips->Get(GameSound::MusicLoop));
        music.SetPlayOnAwake(true);
        music.gameObject().SetActive(true);
        sound.UIClickSFX = clips->Get(GameSound::Click);
        sound.popUpEnable = clips->Get(GameSound::Pop);
        sound.popUpDisable = clips->Get(GameSound::Pop);
    }
}
// The game's single instances that the builders below fill in.
struct GameManagers {
    PopupManager& popups;
    AuctionManager& auctions;
    PathSystem& path;
};

// The game's own single instances that the town does not carry.
GameManagers BuildGameManagers(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateGameObject("Game");
    auto child = [&](const char* name) -> engine::GameObject& {
        return scene.CreateGameObject(name, &root.transform());
    };
    auto& popups = child("PopupManager").AddComponent<PopupManager>();
    auto& auctions = child("AuctionManager").AddComponent<AuctionManager>();
    child("DataManager").AddComponent<DataManager>();
    auto& path = child("PathSystem").AddComponent<PathSystem>();
    // Leads the way to the shown location marker: the signed auction's site, then the pawn shop.
    child("RouteGuide").AddComponent<RouteGuide>();
    child("InputSystem").AddComponent<FPS::InputSystem>();
    child("StartingGrant").AddComponent<StartingGrant>();
    child("WonUnitKeeper").AddComponent<WonUnitKeeper>();

    engine::Engine& engine = engine::Engine::Get();
    GameTimer& timer = child("GameTimer").AddComponent<GameTimer>();
    LogDataErrors(engine.log(), ApplyClockSettings(engine.resources(), timer));

    SoundReference& sounds = child("SoundReference").AddComponent<SoundReference>();
    if (const auto* clips = engine.services().Get<GameSoundLibrary>()) {
        sounds.click = clips->Get(GameSound::Click);
        sounds.moneyDeduct = clips->Get(GameSound::MoneyDeducted);
        sounds.winAuction = clips->Get(GameSound::WinJingle);
        sounds.loseAuction = clips->Get(GameSound::Lose);
        sounds.shutterSound = clips->Get(GameSound::ShutterRattle);
        sounds.throwSound = clips->Get(GameSound::Throw);
        sounds.pickSound = clips->Get(GameSound::Pick);
        sounds.popUpSound = clips->Get(GameSound::Pop);
    }
    return {popups, auctions, path};
}

// The town with its sites, the player and the parked pickup; the catalogue's auctions are held at its sites.
TownSites BuildWorld(engine::Scene& scene, AuctionManager& auctions) {
    engine::Engine& engine = engine::Engine::Get();
    // The player's manager looks the traffic anchor up when it is enabled, so the vehicles come first.
    BuildVehicleSystem(scene);
    TownSites town = BuildTown(scene);
    if (PlayerManager* player = town.player.Get()) {
        LogDataErrors(engine.log(), ApplyPlayerSettings(engine.resources(), *player));
    }
    if (engine::Transform* spot = town.parkingSpot.Get()) {
        ParkPickup(scene, spot->position(), spot->eulerAngles().y);
    }
    AuctionCatalogue catalogue = LoadAuctionCatalogue(engine.resources(), SiteLookupOf(town.sites));
    LogDataErrors(engine.log(), catalogue.errors);
    auctions.auctionDetail = std::move(catalogue.auctions);
    auctions.CarryOverPositionalStatusKeys();
    BuildItemIconStudioFor(scene);
    return town;
}

// The game's panels over the town: the HUD's clock, catalogue button, on-foot controls (thumb stick, tools,
// crosshair), driving controls and the interactions panel; above them the catalogue, auction and shop
// screens.
engine::ui::RectTransform& BuildGameInterface(engine::Scene& scene, const TownSites& town,
                                              const GameManagers& game, platform::ads::AdScreen& adScreen,
                                              int rewardCoins) {
    PopupManager& popups = game.popups;
    engine::ui::RectTransform& hud = BuildGameHud(scene);
    hud.gameObject().AddComponent<KeepClearOfBanner>().adScreen = &adScreen;
    BuildHudClockAndTab(hud);
    if (const auto* clips = engine::Engine::Get().services().Get<GameSoundLibrary>()) {
        BuildRewardedVideoButton(hud, rewardCoins, clips->Get(GameSound::Cash));
    }
    if (engine::Transform* tab = engine::ui::FindDeepChild(hud, kTabButtonName)) {
        popups.tabButton = &tab->gameObject();
    }
    GameInteractions& interactions = BuildInteractionsPanel(hud);
    popups.interactions = &interactions;
    // The tutorial's tip heads the lines at the top middle of the HUD, above the next step and the distance.
    if (auto* topLines = hud.gameObject().GetComponent<GuideLinesLayout>();
        topLines != nullptr && interactions.txtGameguide) {
        if (auto* tipBox =
                dynamic_cast<engine::ui::RectTransform*>(interactions.txtGameguide->transform().parent()))
            topLines->lines.insert(topLines->lines.begin(), tipBox);
    }
    interactions.guidePanel = &BuildGuidePanel(hud);
    popups.taskUI = &BuildTaskList(hud, kTaskListSlots);

    const VehicleControls driving = BuildVehicleControls(hud);
    // What only makes sense on foot goes with the walking player: away at an auction, in the shop or
    // driving. The tool panel hides just the thumb stick while it is open. The crosshair marks the middle
    // of the view, so it sits on the whole screen; the controls keep to the safe area.
    engine::ui::RectTransform& onFoot = engine::ui::Panel(*hud.parent(), "OnFoot");
    popups.playerControlUI = &onFoot.gameObject();
    if (engine::Transform* crosshair = engine::ui::FindDeepChild(interactions.transform(), "Crosshair")) {
        crosshair->SetParent(&onFoot, false);
    }
    engine::ui::RectTransform& onFootControls = engine::ui::SafeAreaPanel(onFoot, "OnFoot Controls");
    onFootControls.gameObject().AddComponent<KeepClearOfBanner>().adScreen = &adScreen;
    engine::GameObject* stick = nullptr;
    if (town.rig.joystick) {
        stick = &BuildOnFootControls(onFootControls, *town.rig.joystick);
        if (PlayerManager* player = town.player.Get()) player->canvas = stick;
    }
    const ToolScreen& tools = BuildToolSelector(onFootControls);
    popups.vehicleControlUI = driving.vehicleControlUI;
    popups.enterCar = driving.enterCar;
    popups.exitCar = driving.exitCar;
    if (PlayerManager* player = town.player.Get(); player != nullptr && player->raySystem) {
        // Presses on the HUD's bare touch area are presses on the world.
        if (engine::Transform* area = engine::ui::FindDeepChild(hud, kHudTouchAreaName)) {
            player->raySystem->passThroughAreas.emplace_back(&area->gameObject());
        }
        // A finger that lands on the thumb stick or a button walks or presses; it does not turn the view.
        if (town.rig.touchLook) {
            town.rig.touchLook->SetExclusionTest([ray = player->raySystem](const glm::vec2& point) {
                return ray && ray->IsOverInterface(point);
            });
        }
    }

    constexpr int kAboveTheHud = 5;
    engine::ui::Canvas& screens =
        engine::ui::MakeCanvas(scene, "Game Screens Canvas", {1920.0f, 1080.0f}, 0.5f, kAboveTheHud);
    const int rows = static_cast<int>(game.auctions.auctionDetail.size());
    engine::ui::RectTransform& safeScreens = engine::ui::SafeAreaPanel(screens.transform(), "Safe Area");
    // The auction's START and BID buttons and the shop's SELL sit low, where the banner strip would hide
    // them.
    safeScreens.gameObject().AddComponent<KeepClearOfBanner>().adScreen = &adScreen;
    popups.auctionScreen = &BuildAuctionCatalogue(safeScreens, rows);
    popups.auctionUi = &BuildAuctionUi(safeScreens);
    popups.shopScreen = &BuildShopScreen(safeScreens);

    auto& stickHider = hud.gameObject().AddComponent<HiddenUnderPanels>();
    stickHider.hidden = stick;
    stickHider.panels = {&popups.auctionScreen->gameObject(), popups.auctionUi->startScreen,
                         &popups.shopScreen->gameObject(), tools.toolContainer};
    return hud;
}

// The title screen's name stands where the guide's lines hang: they show once play starts.
void HideGuideLinesUnder(engine::ui::RectTransform& hud, engine::Ref<engine::GameObject> welcome) {
    engine::Transform* lines = engine::ui::FindDeepChild(hud, kGuideLinesName);
    if (lines == nullptr) return;
    auto& hider = hud.gameObject().AddComponent<HiddenUnderPanels>();
    hider.hidden = &lines->gameObject();
    hider.panels = {welcome};
}

// The tutorial, over the interface it talks to; a tutorial file that cannot be read leaves the game without
// one (or without the steps it could not read), with the errors logged.
void BuildGuide(engine::Scene& scene, const PopupManager& popups, engine::Ref<engine::GameObject> welcome) {
    engine::Engine& engine = engine::Engine::Get();
    engine::GameObject& object = scene.CreateGameObject("GameGuide");
    GameGuide& guide = object.AddComponent<GameGuide>();
    TutorialScene refs{popups.taskUI, {}};
    refs.objects.emplace("DrivingControls", popups.vehicleControlUI);
    if (popups.auctionScreen) refs.objects.emplace("AuctionCatalogue", &popups.auctionScreen->gameObject());
    if (popups.shopScreen) refs.objects.emplace("ShopScreen", &popups.shopScreen->gameObject());
    refs.objects.emplace("WelcomeScreen", welcome);
    LogDataErrors(engine.log(), ApplyDataFile(engine.resources(), kTutorialFile, [&](std::string_view text) {
                      return BuildTutorial(text, guide, refs, engine.resources());
                  }));
}

// What a watched rewarded video pays: the reward settings, and never less than the cheapest opening price.
int RewardCoinsFor(const AuctionManager& auctions) {
    engine::Engine& engine = engine::Engine::Get();
    RewardSettings settings;
    LogDataErrors(engine.log(), ReadRewardSettings(engine.resources(), settings));
    int cheapest = 0;
    for (const auto& auction : auctions.auctionDetail) {
        const int price = auction.signInDetails.openingPrice;
        if (price > 0 && (cheapest == 0 || price < cheapest)) cheapest = price;
    }
    return RewardedVideoCoins(settings, cheapest);
}

// The level loop's screens, drawn over the HUD and kept clear of the banner, with the cross-promotion
// placements among them; answers the welcome screen.
engine::Ref<engine::GameObject> BuildMenus(engine::Scene& scene, PopupManager& popups, int rewardCoins,
                                           kiv::KIV_Settings& promotion, platform::ads::AdScreen& adScreen) {
    constexpr int kAboveTheHud = 10;
    // The screens are laid out for a portrait phone; matching the height keeps them whole on a landscape
    // window too.
    engine::ui::Canvas& canvas =
        engine::ui::MakeCanvas(scene, "Menus Canvas", menu_style::k_ReferenceResolution, 1.0f, kAboveTheHud);
    engine::ui::RectTransform& safeMenus = engine::ui::SafeAreaPanel(canvas.transform(), "Safe Area");
    // The welcome screen's corner button sits low, where the banner strip would hide it.
    safeMenus.gameObject().AddComponent<KeepClearOfBanner>().adScreen = &adScreen;
    BuildMenuScreens(safeMenus);
    BuildPrivacyButton(safeMenus);
    BuildCrossPromotionPlacements(scene, promotion, safeMenus);
    if (const auto* clips = engine::Engine::Get().services().Get<GameSoundLibrary>()) {
        popups.cashScreen = &BuildBriefcasePopup(safeMenus, clips->Get(GameSound::Cash));
        popups.cashScreen->rewardCoins = rewardCoins;
    }
    BuildAdTesterTools(scene, safeMenus);
    engine::Transform* welcome = engine::ui::FindDeepChild(canvas.transform(), "Screen_Welcome");
    return welcome != nullptr ? &welcome->gameObject() : nullptr;
}
}  // namespace

void BuildGameScene(engine::Scene& scene) {
    BuildManagers(scene);
    kiv::KIV_Settings& promotion = BuildCrossPromotion(scene);
    BuildSoundManager(scene);
    const GameManagers game = BuildGameManagers(scene);
    const TownSites town = BuildWorld(scene, game.auctions);
    // The route guidance measures from the player's reference point.
    if (PlayerManager* player = town.player.Get()) game.path.player = player->center;
    CheckGameDataIsPlayable(engine::Engine::Get(), game.auctions.auctionDetail.size());
    platform::ads::AdScreen& adScreen = BuildConsentAndAdScreens(scene);
    BuildForcedAd(scene);
    BuildBannerBackground(scene);
    const int rewardCoins = RewardCoinsFor(game.auctions);
    engine::ui::RectTransform& hud = BuildGameInterface(scene, town, game, adScreen, rewardCoins);
    const engine::Ref<engine::GameObject> welcome =
        BuildMenus(scene, game.popups, rewardCoins, promotion, adScreen);
    HideGuideLinesUnder(hud, welcome);
    BuildGuide(scene, game.popups, welcome);
    BuildFadeImage(scene);
}

}  // namespace content
