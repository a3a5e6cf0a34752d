/*
 * Builds a whole auction scene in code, so tests can drive real auction components without loading
 * a level. The constructor creates the managers first, then the popup references, the auction
 * screens, the site with its figures, and last the auction data with its catalogue rows. Objects
 * are linked through plain public fields, so each has to exist before another points at it. A test
 * then gives the player coins, signs in through a catalogue row, arrives at the site and starts
 * the bidding, reading results from the same fields.
 */
#include "tests/game/auction/AuctionRig.h"

#include "engine/loop/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"

namespace auction_test {

// Notes the engine time before handing the request to the base class, so a request counts even if
// the base then shows nothing. The callback is moved on, so it must not be used after that call.
void RecordingForcedAd::ShowAdBreak(AdReadyToShow adReadyToShow) {
    requests.push_back(engine::Engine::Get().time().time());
    ForcedAd::ShowAdBreak(std::move(adReadyToShow));
}

namespace {

// The position is local to the parent. The animator is added and linked here because the NPC
// component does not receive it otherwise in a scene built by hand.
NPC& AddFigure(testing_support::TestWorld& world, std::string name, engine::Transform& parent,
               const glm::vec3& position) {
    engine::GameObject& figure = world.Create(std::move(name), &parent);
    figure.transform().SetLocalPosition(position);
    auto& npc = figure.AddComponent<NPC>();
    npc.anim = &figure.AddComponent<engine::Animator>();
    return npc;
}

engine::ui::Text& AddText(engine::Transform& parent, std::string name) {
    return engine::ui::Label(parent, std::move(name), "");
}

// Builds one catalogue card with the panel component on the card itself and its texts and button
// as children. The canvas group sits on the card too, so dimming it covers the whole row.
AuctionPanel& AddRow(engine::Transform& list, int index) {
    engine::ui::RectTransform& card = engine::ui::Panel(list, "AuctionPanel " + std::to_string(index));
    auto& row = card.gameObject().AddComponent<AuctionPanel>();
    row.auctionTitle = &AddText(card, "auctionTitle");
    row.openingPrice = &AddText(card, "openingPrice");
    row.auctionStatusText = &AddText(card, "auctionStatusText");
    row.auctionLvl = &AddText(card, "auctionLvl");
    engine::ui::Button& button = engine::ui::MakeButton(card, "button", "");
    // The row keeps the button's transform rather than the button; ButtonLabel starts from it and
    // takes child 0 for the caption.
    row.button = &button.transform();
    row.dimmer = &card.gameObject().AddComponent<engine::ui::CanvasGroup>();
    return row;
}

}  // namespace

AuctionRig::AuctionRig() {
    storage = &world.Create("StorageManager").AddComponent<VelmoraSDKSlim::StorageManager>();
    ads = &world.Create("AdsManager").AddComponent<FakeAds>();
    forcedAd = &world.Create("ForcedAd").AddComponent<RecordingForcedAd>();
    popups = &world.Create("PopupManager").AddComponent<PopupManager>();
    tabButton = &world.Create("TabButton");
    popups->tabButton = tabButton;
    playerControls = &world.Create("PlayerControls");
    popups->playerControlUI = playerControls;
    cashPopup = &world.Create("CashPopup");
    popups->cashScreen = &cashPopup->AddComponent<Screen_Brieface>();
    // Popup and markers start hidden, so a test that finds one active knows the game code turned
    // it on.
    cashPopup->SetActive(false);
    shopMarker = &world.Create("ShopMarker");
    world.Create("ShopManager").AddComponent<ShopManager>().locationPoint = &shopMarker->transform();
    shopMarker->SetActive(false);

    // The auction screens.
    engine::ui::RectTransform& uiRoot = engine::ui::CreateElement(world.scene(), "AuctionUi");
    ui = &uiRoot.gameObject().AddComponent<AuctionUi>();
    ui->startScreen = &engine::ui::Panel(uiRoot, "startScreen").gameObject();
    ui->auctionScreen = &engine::ui::Panel(uiRoot, "auctionScreen").gameObject();
    ui->loseScreen = &engine::ui::Panel(uiRoot, "loseScreen").gameObject();
    ui->timerBid = &engine::ui::MakeSlider(uiRoot, "timerBid");
    ui->highestBidTxt = &AddText(uiRoot, "highestBidTxt");
    ui->playerBidTxt = &AddText(uiRoot, "playerBidTxt");
    ui->winScreen = &engine::ui::Panel(uiRoot, "winScreen").gameObject();
    // The result texts are children of their own screens and so appear and disappear with them.
    ui->win_lose.winTxt = &AddText(*ui->winScreen->GetComponent<engine::ui::RectTransform>(), "winTxt");
    ui->win_lose.loseTxt = &AddText(*ui->loseScreen->GetComponent<engine::ui::RectTransform>(), "loseTxt");
    ui->leaderTxt = &AddText(uiRoot, "leaderTxt");
    ui->coinsTxt = &AddText(uiRoot, "coinsTxt");
    ui->bidButton =
        &engine::ui::MakeButton(*ui->auctionScreen->GetComponent<engine::ui::RectTransform>(), "Bid", "BID");
    // Hidden only after the loop's four screens and their children are built; each test starts
    // with no auction screen open.
    for (engine::GameObject* screen :
         {ui->startScreen.Get(), ui->auctionScreen.Get(), ui->loseScreen.Get(), ui->winScreen.Get()})
        screen->SetActive(false);
    popups->auctionUi = ui;

    // The site: the component stays on the site object, the set-up below it is shown during an auction.
    engine::GameObject& siteObject = world.Create("Site");
    site = &siteObject.AddComponent<AuctionPoint>();
    engine::GameObject& setUp = world.Create("SetUp", &siteObject.transform());
    site->auctionPoint = &setUp.transform();
    engine::GameObject& holder = world.Create("Bidders", &setUp.transform());
    site->NPC_Holder = &holder;
    // Bidders stand in a row at z = 2, two units apart, opposite the player's figure at z = -1.
    // The spread in x gives the camera a different direction for each bidder.
    const glm::vec3 seats[] = {{-2.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 2.0f}, {2.0f, 0.0f, 2.0f}};
    for (int i = 0; i < 3; ++i) {
        bidders.push_back(&AddFigure(world, "Bidder " + std::to_string(i), holder.transform(), seats[i]));
        site->other.emplace_back(bidders.back());
    }
    playerFigure = &AddFigure(world, "PlayerFigure", setUp.transform(), {0.0f, 0.0f, -1.0f});
    site->player = playerFigure;
    engine::GameObject& cameraObject = world.Create("AuctionCamera", &setUp.transform());
    camera = &cameraObject.AddComponent<AuctionCameraControl>();
    site->cam = camera;
    // Marker and arrival volume hang below the site, not below the set-up, so hiding the set-up
    // between auctions leaves them active.
    siteMarker = &world.Create("SiteMarker", &siteObject.transform());
    site->locationPoint = siteMarker;
    engine::GameObject& volume = world.Create("ArrivalVolume", &siteObject.transform());
    arrival = &volume.AddComponent<engine::CapsuleCollider>();
    arrival->SetIsTrigger(true);
    site->triggerObj = arrival;
    setUp.SetActive(false);

    // The catalogue.
    manager = &world.Create("AuctionManager").AddComponent<AuctionManager>();
    // Row 0 in the tests. Its opening price of 25 is behind many expected numbers: 100 coins
    // become 75 after signing in, and the computers bid up to 2 * 25 = 50.
    AuctionDetail maple;
    maple.signInDetails.placeName = "Maple Lane";
    maple.signInDetails.openingPrice = 25;
    maple.auctionTier = AuctionDetail::AuctionTier::Tier1;
    maple.auctionPoint = site;
    AuctionDetail harbor;
    harbor.signInDetails.placeName = "Harbor Yard";
    harbor.signInDetails.openingPrice = 300;
    harbor.auctionTier = AuctionDetail::AuctionTier::Tier3;
    // Both auctions share one site, which lets a test hold a second auction where an earlier one
    // was won.
    harbor.auctionPoint = site;
    manager->auctionDetail = {maple, harbor};

    engine::ui::RectTransform& catalogueRoot = engine::ui::CreateElement(world.scene(), "AuctionScreen");
    // Deactivated before the screen component is added, so the catalogue first opens when a test
    // activates it, with its rows already linked.
    catalogueRoot.gameObject().SetActive(false);
    catalogue = &catalogueRoot.gameObject().AddComponent<AuctionScreen>();
    for (int i = 0; i < 2; ++i) {
        rows.push_back(&AddRow(catalogueRoot, i));
        catalogue->auctionPanels.emplace_back(rows.back());
    }
    popups->auctionScreen = catalogue;
    world.Step();
}

std::string AuctionRig::StoredStatus(const std::string& placeName) const {
    return engine::Engine::Get().prefs().GetString("AuctionStatus/" + placeName, "<absent>");
}

std::string AuctionRig::ButtonLabel(const AuctionPanel& row) const {
    return row.button->GetChild(0)->gameObject().GetComponent<engine::ui::Text>()->text();
}

// Needs enough coins beforehand, since signing in takes a deposit. The row is not range checked
// and must be 0 or 1. Arrival is simulated by calling OnEnter directly, so no player body has to
// move into the volume; the step before it lets the sign-in settle, the one after lets the site
// react.
void AuctionRig::SignInAndArrive(int row) {
    catalogue->gameObject().SetActive(true);
    rows[static_cast<std::size_t>(row)]->SelectAuction();
    world.Step();
    site->OnEnter(arrival->gameObject());
    world.Step();
}

}  // namespace auction_test
