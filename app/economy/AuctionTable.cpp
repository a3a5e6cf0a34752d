/*
 * Builds a scene holding the objects an auction works with, then fills the manager's list from the
 * catalogue. The constructor makes the other managers first, then the screens, the site and the
 * auction manager, and loads the catalogue last because the loader's callback hands back the
 * finished site. The local helpers create objects and wire their components by setting public
 * fields in code. The table's pointers own nothing: they refer to objects created in the scene
 * passed in.
 */
#include "app/economy/AuctionTable.h"

#include <string>

#include "content/auctions/AuctionCatalogueLoader.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/auction/AuctionCameraControl.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionPoint.h"
#include "game/auction/AuctionUi.h"
#include "game/auction/NPC.h"
#include "game/common/PopupManager.h"
#include "game/shop/ShopManager.h"
#include "game/storage/Shutter.h"
#include "game/storage/StorageRoom.h"
#include "sdk/core/storage/StorageManager.h"

namespace app::economy {

namespace {

constexpr int kComputerBidders = 3;

engine::GameObject& Child(engine::Scene& scene, std::string name, engine::GameObject& parent) {
    return scene.CreateGameObject(std::move(name), &parent.transform());
}

// The animator sits on the same object as the figure, and the pointer to it is set here because
// nothing else in this setup assigns one.
NPC& Figure(engine::Scene& scene, std::string name, engine::GameObject& parent) {
    engine::GameObject& figure = Child(scene, std::move(name), parent);
    auto& npc = figure.AddComponent<NPC>();
    npc.anim = &figure.AddComponent<engine::Animator>();
    return npc;
}

// The four screens are bare child objects that start switched off, so none looks open before an
// auction shows it.
AuctionUi& Screens(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateGameObject("AuctionUi");
    auto& ui = root.AddComponent<AuctionUi>();
    ui.startScreen = &Child(scene, "startScreen", root);
    ui.auctionScreen = &Child(scene, "auctionScreen", root);
    ui.loseScreen = &Child(scene, "loseScreen", root);
    ui.winScreen = &Child(scene, "winScreen", root);
    for (engine::GameObject* screen :
         {ui.startScreen.Get(), ui.auctionScreen.Get(), ui.loseScreen.Get(), ui.winScreen.Get()})
        screen->SetActive(false);
    return ui;
}

// Returns the site and hands its storage room back through `room`, which the constructor binds to
// the table's own field. The figures and the camera hang under SetUp; the marker, the arrival
// volume and the unit hang directly under the site object, outside that switch.
AuctionPoint& Site(engine::Scene& scene, StorageRoom*& room) {
    engine::GameObject& object = scene.CreateGameObject("Site");
    auto& site = object.AddComponent<AuctionPoint>();
    engine::GameObject& setUp = Child(scene, "SetUp", object);
    site.auctionPoint = &setUp.transform();
    engine::GameObject& bidders = Child(scene, "Bidders", setUp);
    site.NPC_Holder = &bidders;
    for (int i = 0; i < kComputerBidders; ++i)
        site.other.emplace_back(&Figure(scene, "Bidder " + std::to_string(i + 1), bidders));
    site.player = &Figure(scene, "PlayerFigure", setUp);
    site.cam = &Child(scene, "AuctionCamera", setUp).AddComponent<AuctionCameraControl>();
    site.locationPoint = &Child(scene, "SiteMarker", object);
    engine::GameObject& volume = Child(scene, "ArrivalVolume", object);
    auto& trigger = volume.AddComponent<engine::CapsuleCollider>();
    trigger.SetIsTrigger(true);
    site.triggerObj = &trigger;

    engine::GameObject& unit = Child(scene, "Unit", object);
    // Assigned through the reference before the site receives it, so table and site point to the
    // same room.
    room = &unit.AddComponent<StorageRoom>();
    auto& door = unit.AddComponent<Shutter>();
    door.shutter = &Child(scene, "Door", unit).transform();
    door.OpenValue = 2.5f;
    site.storageRoom = room;
    setUp.SetActive(false);
    return site;
}

}  // namespace

AuctionTable::AuctionTable(engine::Scene& scene) {
    scene.CreateGameObject("StorageManager").AddComponent<VelmoraSDKSlim::StorageManager>();
    auto& popups = scene.CreateGameObject("PopupManager").AddComponent<PopupManager>();
    popups.tabButton = &scene.CreateGameObject("TabButton");
    engine::GameObject& shopMarker = scene.CreateGameObject("ShopMarker");
    scene.CreateGameObject("ShopManager").AddComponent<ShopManager>().locationPoint = &shopMarker.transform();
    shopMarker.SetActive(false);
    ui = &Screens(scene);
    popups.auctionUi = ui;
    site = &Site(scene, room);
    manager = &scene.CreateGameObject("AuctionManager").AddComponent<AuctionManager>();

    engine::Engine& engine = engine::Engine::Get();
    // The callback ignores its argument and answers with the one site, so every lookup resolves to
    // it.
    content::AuctionCatalogue catalogue =
        content::LoadAuctionCatalogue(engine.resources(), [this](std::string_view) { return site; });
    // Load errors are logged but do not stop the setup; the entries that did load are still used.
    for (const std::string& error : catalogue.errors)
        engine.log().Error(error);
    // The manager is filled from the table's list, not from `catalogue.auctions`, which has been
    // moved from by then.
    auctions = std::move(catalogue.auctions);
    manager->auctionDetail = auctions;
}

}  // namespace app::economy
