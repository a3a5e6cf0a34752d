/*
 * Switches the game between walking about and shopping as the trigger volume is entered and left.
 * OnEnter hides the location marker, opens the screen and turns the look ray off; OnExit closes
 * the screen, turns the ray on and activates the interactions object, but leaves the marker
 * hidden.
 */
#include "game/shop/ShopManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/common/PlayerManager.h"
#include "game/common/PopupManager.h"
#include "game/common/SoundReference.h"
#include "game/shop/SaleLedger.h"
#include "game/shop/ShopScreen.h"
#include "game/storage/interaction/GameInteractions.h"
#include "game/storage/interaction/RaySystem.h"

namespace {

void ShowShopScreen(bool shown) {
    // Activating the screen runs its OnEnable, which refills the grid from the current stock.
    if (ShopScreen* screen = PopupManager::Instance().shopScreen.Get()) screen->gameObject().SetActive(shown);
}

void EnableLookRay(bool enabled) {
    if (RaySystem* ray = PlayerManager::Instance().raySystem.Get()) ray->SetEnabled(enabled);
}

}  // namespace

void ShopManager::Start() {
    engine::Transform* marker = locationPoint.Get();
    // This can only turn the marker on; without an open account it stays as the scene has it.
    if (marker != nullptr && SaleLedger::Instance().isOpen()) marker->gameObject().SetActive(true);
}

void ShopManager::OnEnter(engine::GameObject& /*volume*/) {
    if (engine::Transform* marker = locationPoint.Get()) marker->gameObject().SetActive(false);
    ShowShopScreen(true);
    SoundReference::Instance().DelayPop();
    EnableLookRay(false);
}

void ShopManager::OnExit(engine::GameObject& /*volume*/) {
    ShowShopScreen(false);
    SoundReference::Instance().DelayPop();
    EnableLookRay(true);
    if (GameInteractions* interactions = PopupManager::Instance().interactions.Get()) {
        interactions->gameObject().SetActive(true);
    }
}
