/*
 * Runs the consent flow as a small state machine. The answers to the consent request and the form
 * are recorded in consentStatus, and WaitingForConsent, repeated every 3 s, acts on them: it asks
 * again after an error, or starts mediation and stops repeating. An answer therefore takes effect
 * at the next check, not when it arrives. The privacy-options form is a separate path that ends in
 * UpdatePrivacyButton, which publishes its result through a static flag and a static event.
 */
#include "boot/consent/ConsentManager.h"

#include "boot/consent/AppTrackingTransparencyExample.h"
#include "engine/loop/Engine.h"
#include "platform/consent/ConsentClient.h"
#include "sdk/ads/AdsManager.h"

namespace {
constexpr double kCheckSeconds = 3.0;
}  // namespace

using platform::consent::ConsentStatus;

// Looked up afresh on each call and may be null, so every caller tests the result before using it.
platform::consent::ConsentClient* ConsentManager::Client() {
    return engine::Engine::Get().services().Get<platform::consent::ConsentClient>();
}

void ConsentManager::Init() {
    // Set before the request, because a missing client makes the request write ConsentError at
    // once, and setting the status afterwards would lose that error and the retry with it.
    consentStatus = Status::TryingForConsent;
    InitializeGoogleMobileAdsConsent();
    InvokeRepeating(&ConsentManager::WaitingForConsent, kCheckSeconds, kCheckSeconds);
}

void ConsentManager::InitializeGoogleMobileAdsConsent() {
    platform::consent::ConsentClient* client = Client();
    if (client == nullptr) {
        consentStatus = Status::ConsentError;
        return;
    }
    platform::consent::ConsentRequestParameters parameters;
    // A debug build puts its test device inside the regulated region, so the form can be tried anywhere.
    if (engine::Engine::Get().application().isDebugBuild()) {
        parameters.debugSettings = platform::consent::ConsentDebugSettings{
            platform::consent::DebugGeography::EEA, {TestDeviceHashedId}};
    }
    // The answer may come after this object has gone, so the callback holds a Ref and does nothing
    // when it yields null. The error pointer it passes on refers to the callback's own argument
    // and must not be kept after the call.
    client->RequestConsentInfoUpdate(parameters, [self = engine::Ref<ConsentManager>(this)](
                                                     std::optional<platform::consent::FormError> error) {
        if (ConsentManager* live = self.Get()) live->OnConsentInfoUpdated(error ? &*error : nullptr);
    });
}

void ConsentManager::OnConsentInfoUpdated(const platform::consent::FormError* consentError) {
    platform::consent::ConsentClient* client = Client();
    if (client == nullptr) return;
    const ConsentStatus status = client->GetConsentStatus();
    // The form is tried only when the update succeeded and the status is still open. With Obtained
    // or NotRequired the flow settles below without a form, and an update error goes straight to
    // the retry state.
    if (consentError == nullptr && status != ConsentStatus::Obtained &&
        status != ConsentStatus::NotRequired) {
        client->LoadAndShowConsentFormIfRequired(
            [self = engine::Ref<ConsentManager>(this)](std::optional<platform::consent::FormError> error) {
                ConsentManager* live = self.Get();
                platform::consent::ConsentClient* answered = Client();
                if (live == nullptr || answered == nullptr) return;
                if (error) {
                    live->consentStatus = Status::ConsentError;
                } else if (answered->CanRequestAds()) {
                    live->consentStatus = Status::ConsentObtaided;
                } else {
                    // Dismissed and still refused: ask again at the next check rather than wait for ever.
                    live->consentStatus = Status::ConsentError;
                }
            });
        return;
    }
    consentStatus = consentError != nullptr ? Status::ConsentError : Status::ConsentObtaided;
}

void ConsentManager::WaitingForConsent() {
    switch (consentStatus) {
        case Status::ConsentError:
            // Changed before asking again, so that the next checks leave a pending request or an
            // open form alone instead of starting a second one.
            consentStatus = Status::TryingForConsent;
            InitializeGoogleMobileAdsConsent();
            break;
        case Status::ConsentObtaided: {
            // Leaving here changes neither the status nor the timer, so the same test is made
            // again 3 s later until the tracking question is answered.
            if (!AppTrackingTransparencyExample::Instance().IsInit()) break;
            if (VelmoraSDKSlim::AdsManager::Instance().IsInit()) break;
            InitMediation();
            UpdatePrivacyButton();
            CancelInvoke(&ConsentManager::WaitingForConsent);
            break;
        }
        case Status::None:
        case Status::TryingForConsent:
            break;
    }
}

bool ConsentManager::IsConsentRequired() const {
    const platform::consent::ConsentClient* client = Client();
    return client != nullptr && client->GetConsentStatus() == ConsentStatus::Required;
}

bool ConsentManager::CanRequestAds() const {
    const platform::consent::ConsentClient* client = Client();
    if (client == nullptr) return false;
    const ConsentStatus status = client->GetConsentStatus();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

bool ConsentManager::CanShowPrivacyOptions() const {
    const platform::consent::ConsentClient* client = Client();
    if (client == nullptr) return false;
    const ConsentStatus status = client->GetConsentStatus();
    return status == ConsentStatus::Obtained || status == ConsentStatus::Required;
}

void ConsentManager::ShowPrivacyOptionsForm() {
    platform::consent::ConsentClient* client = Client();
    if (client == nullptr) return;
    // The form is loaded first and shown from the load's callback, with the client looked up again
    // by then. A failed load shows nothing and raises no event.
    client->LoadConsentForm([](std::optional<platform::consent::FormError> error) {
        platform::consent::ConsentClient* loaded = Client();
        if (error || loaded == nullptr) return;
        loaded->ShowPrivacyOptionsForm(
            [](std::optional<platform::consent::FormError>) { UpdatePrivacyButton(); });
    });
}

void ConsentManager::UpdatePrivacyButton() {
    const platform::consent::ConsentClient* client = Client();
    // A missing client counts as "not required". The flag is stored before the event is raised, so
    // a listener that reads privacyState sees the value it was sent.
    privacyState = client != nullptr && client->GetPrivacyOptionsRequirementStatus() ==
                                            platform::consent::PrivacyOptionsRequirementStatus::Required;
    OnPrivacyStatusUpdate.Raise(privacyState);
}

void ConsentManager::InitMediation() {
    VelmoraSDKSlim::AdsManager::Instance().InitMediation();
}
