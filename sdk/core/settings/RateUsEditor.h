#pragma once

#include <vector>

#include "sdk/rateus/ePopupMode.h"

namespace VelmoraSDKSlim {

// The RateUs section of GameSettings: the levels at which a rating may be requested, and when in them.
// Whether requests are made at all is the remote switch IsRateUsEnabled.
class RateUsEditor {
public:
    std::vector<int> RateUsLevels{6, 15, 25};
    ePopupMode RateUsPopupMode = ePopupMode::LevelComplete;

    bool IsRateUsEnabled() const;
    void SetIsRateUsEnabled(bool value);

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("RateUsLevels", RateUsLevels);
        visitor("RateUsPopupMode", RateUsPopupMode);
    }
};

}  // namespace VelmoraSDKSlim
