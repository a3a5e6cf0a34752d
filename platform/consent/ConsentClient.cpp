/*
 * Simulates a consent flow whose state is the region learnt from an information request, the
 * answer in the preference store and the one form on screen. A successful request sets the region,
 * and the consent status is worked out from region and stored answer each time it is asked for.
 * Showing a form just marks it as shown and keeps its completion; the dialog polls ShownForm and
 * ends the form through Answer. Completions go through Deliver, which hands them to the
 * main-thread dispatcher and drops them once the client is gone.
 */
#include "platform/consent/ConsentClient.h"

#include <algorithm>

#include "engine/dispatch/MainThreadDispatcher.h"
#include "engine/prefs/PreferenceStore.h"

namespace platform::consent {

namespace {
constexpr int kInternalError = 1;
constexpr int kNetworkError = 2;

// The switch has no default, so a compiler can point out a status added later without a name here.
const char* StatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::NotRequired:
            return "not_required";
        case ConsentStatus::Required:
            return "required";
        case ConsentStatus::Obtained:
            return "obtained";
        case ConsentStatus::Unknown:
            break;
    }
    return "unknown";
}
}  // namespace

// Empty because its lifetime is all that counts: m_Shared is its one owner, and queued completions
// hold weak pointers that expire with the client.
struct ConsentClient::Shared {};

ConsentClient::ConsentClient(ConsentClientSettings settings, engine::PreferenceStore& prefs,
                             engine::MainThreadDispatcher& dispatcher,
                             const std::filesystem::path& dataDirectory)
    : m_Settings(std::move(settings)),
      m_Store(prefs),
      m_Dispatcher(dispatcher),
      m_Outbox(dataDirectory, "consent"),
      m_Shared(std::make_shared<Shared>()) {}

ConsentClient::~ConsentClient() = default;

// An empty completion is allowed and queues nothing. The task captures copies and a weak pointer
// instead of the client, so it can run after the client's destruction and then does nothing.
void ConsentClient::Deliver(Completion completion, std::optional<FormError> error, double delaySeconds) {
    if (!completion) return;
    std::weak_ptr<Shared> alive = m_Shared;
    m_Dispatcher.Enqueue(
        [alive, completion = std::move(completion), error = std::move(error)] {
            if (alive.lock()) completion(error);
        },
        delaySeconds);
}

void ConsentClient::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                             Completion completion) {
    bool inRegion = m_Settings.inRegulatedRegion;
    // A device counts as a test device when its hashed id is in the request's list; without debug
    // settings it does not.
    const bool testDevice =
        parameters.debugSettings &&
        std::ranges::find(parameters.debugSettings->testDeviceHashedIds, m_Settings.deviceHashedId) !=
            parameters.debugSettings->testDeviceHashedIds.end();
    // testDevice implies that debugSettings holds a value, so it can be dereferenced. With the
    // device set outside the region, a listed id and EEA give inside; an unlisted id or Disabled
    // leaves the configured region.
    if (testDevice && parameters.debugSettings->geography != DebugGeography::Disabled) {
        inRegion = parameters.debugSettings->geography == DebugGeography::EEA;
    }
    // Compared before counting: with failedUpdates at 2 the requests numbered 0 and 1 fail and the
    // third succeeds.
    const bool fails = m_UpdatesAnswered < m_Settings.failedUpdates;
    ++m_UpdatesAnswered;
    nlohmann::json record{
        {"call", "request_consent_info_update"},
        {"debug_geography",
         parameters.debugSettings ? static_cast<int>(parameters.debugSettings->geography) : 0},
        {"test_device", testDevice}};
    if (fails) {
        record["answer"] = "error";
        m_Outbox.Append(record);
        Deliver(std::move(completion), FormError{kNetworkError, "Error making the consent request."},
                m_Settings.updateSeconds);
        return;
    }
    // Reached by successful requests alone, so a failed one keeps the region learnt earlier. It
    // has to precede GetConsentStatus below, which reads it. The new status is visible at once,
    // while the completion still waits updateSeconds.
    m_InRegion = inRegion;
    record["answer"] = StatusName(GetConsentStatus());
    m_Outbox.Append(record);
    Deliver(std::move(completion), std::nullopt, m_Settings.updateSeconds);
}

// Before any successful request a stored answer, for instance from an earlier launch, already
// counts as Obtained. Outside the region the status is NotRequired even when an answer is stored;
// inside it the stored answer decides between Obtained and Required.
ConsentStatus ConsentClient::GetConsentStatus() const {
    if (!m_InRegion) return m_Store.HasAnswer() ? ConsentStatus::Obtained : ConsentStatus::Unknown;
    if (!*m_InRegion) return ConsentStatus::NotRequired;
    return m_Store.HasAnswer() ? ConsentStatus::Obtained : ConsentStatus::Required;
}

// Obtained means that the player has answered, not agreed, so a refusal also lets ads be
// requested. Whether they may be personalised is for TcfConsentStore::MayPersonalize.
bool ConsentClient::CanRequestAds() const {
    const ConsentStatus status = GetConsentStatus();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

// Depends on the region alone: the entry point stays required after an answer, since the player
// may change it.
PrivacyOptionsRequirementStatus ConsentClient::GetPrivacyOptionsRequirementStatus() const {
    if (!m_InRegion) return PrivacyOptionsRequirementStatus::Unknown;
    return *m_InRegion ? PrivacyOptionsRequirementStatus::Required
                       : PrivacyOptionsRequirementStatus::NotRequired;
}

// Counts one form load and returns its error, or nothing on success. LoadConsentForm and
// LoadAndShowConsentFormIfRequired share the counter, so a failure used up by one is not met again
// by the other.
std::optional<FormError> ConsentClient::TakeFormLoadFailure() {
    const bool fails = m_FormLoads < m_Settings.failedFormLoads;
    ++m_FormLoads;
    if (!fails) return std::nullopt;
    m_Outbox.Append({{"call", "load_form"}, {"answer", "error"}});
    return FormError{kInternalError, "The consent form could not be loaded."};
}

void ConsentClient::LoadAndShowConsentFormIfRequired(Completion onDismissed) {
    // Unknown also ends here without an error, so the form appears only after a successful request
    // has placed the device in the region.
    if (GetConsentStatus() != ConsentStatus::Required) {
        Deliver(std::move(onDismissed), std::nullopt);
        return;
    }
    if (auto failure = TakeFormLoadFailure()) {
        Deliver(std::move(onDismissed), std::move(failure));
        return;
    }
    ShowForm(Form::Consent, std::move(onDismissed));
}

void ConsentClient::LoadConsentForm(Completion onLoaded) {
    // The load is counted even when the completion is empty.
    Deliver(std::move(onLoaded), TakeFormLoadFailure());
}

void ConsentClient::ShowPrivacyOptionsForm(Completion onDismissed) {
    ShowForm(Form::PrivacyOptions, std::move(onDismissed));
}

void ConsentClient::ShowForm(Form form, Completion onDismissed) {
    // One form at a time: a second request gets an error, and the completion waiting in
    // m_OnDismissed is left in place for the first.
    if (m_ShownForm) {
        Deliver(std::move(onDismissed), FormError{kInternalError, "A form is already showing."});
        return;
    }
    m_Outbox.Append({{"call", "show_form"}, {"form", form == Form::Consent ? "consent" : "privacy_options"}});
    m_ShownForm = form;
    m_OnDismissed = std::move(onDismissed);
}

std::optional<ConsentClient::Form> ConsentClient::ShownForm() const {
    return m_ShownForm;
}

// Without a form on screen the call does nothing, so a repeated tap cannot store a second answer.
void ConsentClient::Answer(bool personalisedAds) {
    if (!m_ShownForm) return;
    // The privacy-options form can be opened before any information request; the unknown region is
    // then stored as regulated, the stricter reading.
    m_Store.StoreAnswer(m_InRegion.value_or(true), personalisedAds);
    m_Outbox.Append({{"event", "form_dismissed"}, {"personalised_ads", personalisedAds}});
    m_ShownForm.reset();
    // The answer is stored and the form cleared before the completion is queued, so a callback
    // sees the new status and can open another form. The exchange leaves m_OnDismissed empty for
    // the next one.
    Deliver(std::exchange(m_OnDismissed, nullptr), std::nullopt);
}

}  // namespace platform::consent
