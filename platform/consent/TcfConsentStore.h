#pragma once

#include <string>

namespace engine {
class PreferenceStore;
}

namespace platform::consent {

// The consent answer where the mobile clients keep it: the app's preference store, under the IAB TCF keys
// that the ad client reads back.
class TcfConsentStore {
public:
    static constexpr const char* kGdprAppliesKey = "IABTCF_gdprApplies";
    static constexpr const char* kPurposeConsentsKey = "IABTCF_PurposeConsents";
    static constexpr int kPurposeCount = 10;

    explicit TcfConsentStore(engine::PreferenceStore& prefs) : m_Prefs(prefs) {}

    bool HasAnswer() const;
    void StoreAnswer(bool gdprApplies, bool personalisedAds);
    // Personalised ads need no consent outside the regulated region; inside it they need consent to storing
    // information on the device (purpose 1) and to personalised ad profiles (purposes 3 and 4).
    bool MayPersonalize() const;

private:
    engine::PreferenceStore& m_Prefs;
};

}  // namespace platform::consent
