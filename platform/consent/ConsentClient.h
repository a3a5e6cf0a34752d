#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/consent/ConsentClientSettings.h"
#include "platform/consent/ConsentTypes.h"
#include "platform/consent/TcfConsentStore.h"
#include "platform/outbox/Outbox.h"

namespace engine {
class MainThreadDispatcher;
class PreferenceStore;
}  // namespace engine

namespace platform::consent {

// Stands in for the privacy-consent client: it learns from a consent-information request whether the device
// is in the regulated region, shows the consent form and the privacy-options form as dialogs on screen
// (see ConsentDialog), and keeps the answer in the preference store under the IAB TCF keys, so that it
// persists across launches. Every callback arrives on the main thread. What it is asked and answers goes to
// "outbox/consent.jsonl".
class ConsentClient {
public:
    using Completion = std::function<void(std::optional<FormError>)>;
    enum class Form { Consent, PrivacyOptions };

    ConsentClient(ConsentClientSettings settings, engine::PreferenceStore& prefs,
                  engine::MainThreadDispatcher& dispatcher, const std::filesystem::path& dataDirectory);
    ~ConsentClient();
    ConsentClient(const ConsentClient&) = delete;
    ConsentClient& operator=(const ConsentClient&) = delete;

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion completion);
    ConsentStatus GetConsentStatus() const;
    bool CanRequestAds() const;
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const;
    // Shows the consent form when consent is required and calls back when it is dismissed; calls back at
    // once when it is not required.
    void LoadAndShowConsentFormIfRequired(Completion onDismissed);
    void LoadConsentForm(Completion onLoaded);
    void ShowPrivacyOptionsForm(Completion onDismissed);

    // The dialog on screen, and the player's answer to it: consent or not to personalised ads.
    std::optional<Form> ShownForm() const;
    void Answer(bool personalisedAds);

private:
    struct Shared;
    void Deliver(Completion completion, std::optional<FormError> error, double delaySeconds = 0.0);
    void ShowForm(Form form, Completion onDismissed);
    std::optional<FormError> TakeFormLoadFailure();

    ConsentClientSettings m_Settings;
    TcfConsentStore m_Store;
    engine::MainThreadDispatcher& m_Dispatcher;
    Outbox m_Outbox;
    std::shared_ptr<Shared> m_Shared;  // what queued completions reach; gone with the client
    std::optional<bool> m_InRegion;    // known after an information request
    int m_UpdatesAnswered = 0;
    int m_FormLoads = 0;
    std::optional<Form> m_ShownForm;
    Completion m_OnDismissed;
};

}  // namespace platform::consent
