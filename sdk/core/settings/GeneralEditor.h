#pragma once

#include <string>

namespace VelmoraSDKSlim {

// The General section of GameSettings, as far as the running game reads it.
class GeneralEditor {
public:
    // Switches every diagnostic message of the run on or off (applied once by Managers at start).
    bool IsDebugEnabled = true;
    // The store page the rate-us popup opens.
    std::string GooglePlayId;
    std::string AppsFlyerId;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("IsDebugEnabled", IsDebugEnabled);
        visitor("GooglePlayId", GooglePlayId);
        visitor("AppsFlyerId", AppsFlyerId);
    }
};

}  // namespace VelmoraSDKSlim
