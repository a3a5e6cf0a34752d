/*
 * Looks up the scene's interaction manager and follows an accepted rate-us request with the star
 * popup; with no popup assigned, the request returns false.
 */
#include "sdk/rateus/InteractionManager.h"

#include "engine/loop/Engine.h"

namespace VelmoraSDKSlim {

InteractionManager* InteractionManager::Find() {
    return engine::Engine::Get().scenes().FindObjectOfType<InteractionManager>();
}

bool InteractionManager::TryShowRateUs(int i_LevelId, ePopupMode i_PopupMode) {
    if (!RateUsPopup) return false;
    const bool shown = RateUsPopup->TryShowRateUsOnSpecificLevel(i_LevelId, i_PopupMode);
    if (shown) RateUsPopup->OpenStarPopup();
    return shown;
}

}  // namespace VelmoraSDKSlim
