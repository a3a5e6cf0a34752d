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
    // The iOS app id; this build runs the Android paths and does not read it.
    std::string AppStoreId;
    std::string AdjustId;
    std::string AppMetricaId;
    // The product name analytics reports with each launch.
    std::string ProductName = "Lockup";

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("IsDebugEnabled", IsDebugEnabled);
        visitor("GooglePlayId", GooglePlayId);
        visitor("AppsFlyerId", AppsFlyerId);
        visitor("AppStoreId", AppStoreId);
        visitor("AdjustId", AdjustId);
        visitor("AppMetricaId", AppMetricaId);
        visitor("ProductName", ProductName);
    }
};

}  // namespace VelmoraSDKSlim
