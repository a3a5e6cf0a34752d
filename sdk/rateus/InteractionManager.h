#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/rateus/RateUsPopUp.h"

namespace VelmoraSDKSlim {

// Holds the rate-us popup for the rest of the SDK.
class InteractionManager : public engine::Component {
public:
    engine::Ref<RateUsPopUp> RateUsPopup;

    // The scene's interaction manager, or null when it has none.
    static InteractionManager* Find();

    void ShowRateUsPopup() {
        if (RateUsPopup) RateUsPopup->ShowRateUs();
    }
    void CloseRateUsPopup() {
        if (RateUsPopup) RateUsPopup->CloseRateUs();
    }
    // Makes the request by the popup's rules; when it is made, the star popup shows too, so the player has an
    // answer to give even where the store shows no dialog.
    bool TryShowRateUs(int i_LevelId, ePopupMode i_PopupMode);
};

}  // namespace VelmoraSDKSlim
