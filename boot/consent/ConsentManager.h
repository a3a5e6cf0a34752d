#pragma once

#include <string>

#include "engine/events/Event.h"
#include "sdk/core/singleton/Singleton.h"

namespace platform::consent {
class ConsentClient;
struct FormError;
}  // namespace platform::consent

// Asks the privacy-consent client whether the player must consent, shows the consent form when so, and
// retries every 3 s on errors. Once consent is settled and the app-tracking status is answered it starts the
// ads manager's mediation: nothing else starts it. It also serves the privacy-options form.
class ConsentManager : public VelmoraSDKSlim::Singleton<ConsentManager> {
public:
    enum class Status { None = 0, ConsentError = 1, ConsentObtaided = 2, TryingForConsent = 3 };

    static inline engine::Event<bool> OnPrivacyStatusUpdate;
    static inline bool privacyState = false;

    // The test device of debug builds: 32 upper-case hexadecimal digits.
    std::string TestDeviceHashedId = "B3EEABB8EE11C2BE770B684D95219ECB";
    Status consentStatus = Status::None;

    void Init();
    void InitConsent() { InitializeGoogleMobileAdsConsent(); }
    void InitializeGoogleMobileAdsConsent();
    void OnConsentInfoUpdated(const platform::consent::FormError* consentError);
    void WaitingForConsent();
    bool IsConsentRequired() const;
    bool CanRequestAds() const;
    bool CanShowPrivacyOptions() const;
    void ShowPrivacyOptionsForm();
    static void UpdatePrivacyButton();
    void InitMediation();

protected:
    void Start() override { Init(); }

private:
    static platform::consent::ConsentClient* Client();
};
