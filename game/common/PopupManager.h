#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "sdk/core/singleton/Singleton.h"

class GameInteractions;
class AuctionUi;
class ShopScreen;
class AuctionScreen;
class TaskUI;
class Screen_Brieface;

// The game's interface panels, wired by the scene, for the gameplay components to show and hide.
class PopupManager : public VelmoraSDKSlim::Singleton<PopupManager> {
public:
    // On-foot controls.
    engine::Ref<engine::GameObject> playerControlUI;
    // Driving controls; shown exactly while a vehicle is driven.
    engine::Ref<engine::GameObject> vehicleControlUI;
    // The HUD button that opens the auction catalogue.
    engine::Ref<engine::GameObject> tabButton;
    engine::Ref<engine::GameObject> enterCar;
    engine::Ref<engine::GameObject> exitCar;
    engine::Ref<GameInteractions> interactions;
    engine::Ref<AuctionUi> auctionUi;
    engine::Ref<ShopScreen> shopScreen;
    engine::Ref<AuctionScreen> auctionScreen;
    // The briefcase cash popup, offered when the coins do not cover a sign-in fee.
    engine::Ref<Screen_Brieface> cashScreen;
    engine::Ref<TaskUI> taskUI;
};
