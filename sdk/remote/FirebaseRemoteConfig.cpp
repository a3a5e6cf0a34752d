/*
 * Moves the remotely tuned values between the preference store behind the holders, the
 * ConfigDefaults list and the Firebase client. Awake fills ConfigDefaults from the stored values,
 * OnFirebaseInitialized hands that list to the client as text, and Fetch brings the client's
 * values back into the store through RefrectPropertiesSafe. Collecting and copying both walk
 * Holders, so its order is the order of both. Awake has to run before OnFirebaseInitialized, or
 * the client is given an empty set of defaults.
 */
#include "sdk/remote/FirebaseRemoteConfig.h"

#include <charconv>
#include <chrono>
#include <map>

#include "engine/loop/Engine.h"
#include "platform/firebase/RemoteConfig.h"

namespace VelmoraSDKSlim {

namespace {
constexpr std::string_view kFlushDeviceConfigKey = "FlushDeviceConfig";

// Merges several lambdas into one visitor, and std::visit calls the one that fits the held type.
// No deduction guide is declared, so the braces rely on C++20 deduction for aggregates.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

std::string BoxedText(const FirebaseRemoteConfigBase::BoxedValue& value) {
    return std::visit(Overloaded{[](const std::string& text) { return text; },
                                 [](int number) { return std::to_string(number); },
                                 [](bool flag) { return std::string(flag ? "true" : "false"); }},
                      value);
}
}  // namespace

platform::firebase::RemoteConfig* FirebaseRemoteConfigBase::Client() {
    return engine::Engine::Get().services().Get<platform::firebase::RemoteConfig>();
}

std::vector<FirebaseRemoteConfigBase::Holder> FirebaseRemoteConfigBase::Holders() {
    // A value left out of this list gets no entry in ConfigDefaults, is not flushed and is not
    // copied after a fetch. The order shows when a copy breaks off: if IsAdsEnabled fails, the
    // three values before it are already updated and the rest keep what was stored.
    return {&ConfigVersion,
            &MaxContinueAmount,
            &ABTestVersion,
            &IsAdsEnabled,
            &IsBannerEnabled,
            &IsInterstitialEnabled,
            &InterstitalSessionStartEnabled,
            &InterstitialLevelCompleteCounter,
            &InterstitialLevelFailedCounter,
            &InterstitialMinLevel,
            &IsRewardVideosEnabled,
            &RewardVideoCoolDown,
            &InterstitialCoolDown,
            &IsTestSuiteEnabled,
            &IsRateUsEnabled};
}

void FirebaseRemoteConfigBase::Awake() {
    // Comes before FlushCheck, which takes the keys to delete from ConfigDefaults.
    SetDefaults();
    FlushCheck();
    engine::Engine::Get().log().Log(PrintRemoteConfigValues());
}

// Appends without clearing, so running it again needs ConfigDefaults emptied first, as FlushCheck
// does.
void FirebaseRemoteConfigBase::SetDefaults() {
    for (const Holder& holder : Holders()) {
        std::visit(
            [this](auto* value) {
                using Stored = std::decay_t<decltype(value->Value())>;
                // BoxedValue has no float alternative, so 1.5 is boxed as the string "1.500000".
                if constexpr (std::is_same_v<Stored, float>) {
                    // Remote values travel as text; a float default goes as its decimal form.
                    ConfigDefaults.emplace_back(value->Key, std::to_string(value->Value()));
                } else {
                    ConfigDefaults.emplace_back(value->Key, BoxedValue(value->Value()));
                }
            },
            holder);
    }
}

void FirebaseRemoteConfigBase::FlushCheck() {
    engine::PreferenceStore& prefs = engine::Engine::Get().prefs();
    // On a first run no tag is stored, so "-1" is compared with "1" and the flush goes ahead; the
    // next run finds "1" and returns here.
    if (prefs.GetString(kFlushDeviceConfigKey, "-1") == FlushDeviceConfig) return;
    prefs.SetString(kFlushDeviceConfigKey, FlushDeviceConfig);
    for (const auto& [key, value] : ConfigDefaults)
        prefs.DeleteKey(key);
    // The list still holds the values read before the deletion. With the keys gone, each Value()
    // falls back to its declared default, and SetDefaults collects those.
    ConfigDefaults.clear();
    SetDefaults();
}

std::string FirebaseRemoteConfigBase::PrintRemoteConfigValues() const {
    std::string text =
        "Firebase-RemoteConfig-DefaultValues (Vars: " + std::to_string(ConfigDefaults.size()) + "):\n";
    for (const auto& [key, value] : ConfigDefaults)
        text += key + " = " + BoxedText(value) + "\n";
    return text;
}

void FirebaseRemoteConfigBase::OnFirebaseInitialized() {
    platform::firebase::RemoteConfig* client = Client();
    if (client == nullptr) return;
    std::map<std::string, std::string> defaults;
    for (const auto& [key, value] : ConfigDefaults)
        defaults[key] = BoxedText(value);
    client->SetDefaultsAsync(std::move(defaults));
}

void FirebaseRemoteConfigBase::Fetch(FirebaseRemoteConfigUpdatedEvent i_CompletionHandler) {
    auto report = [handler = std::move(i_CompletionHandler)](bool isUpdated) {
        if (handler) handler(isUpdated);
    };
    platform::firebase::RemoteConfig* client = Client();
    if (client == nullptr) {
        report(false);
        return;
    }
    // The number is taken as 100 ns ticks, so 6 becomes 600 nanoseconds.
    const auto ticks = std::chrono::duration<double, std::ratio<1, 10'000'000>>(FetchTimeSpanHours);
    client->FetchAsync(ticks, [this, alive = std::weak_ptr<int>(m_Alive), report = std::move(report)] {
        // The completion can arrive after this object is destroyed, so the token is tested before
        // any member is touched.
        if (alive.expired()) return;
        platform::firebase::RemoteConfig* current = Client();
        // The handler is not called on this path; for RemoteSettingsManager its own time-out then
        // settles the run with false.
        if (current == nullptr) return;
        const platform::firebase::ConfigInfo& info = current->Info();
        if (info.lastFetchStatus == platform::firebase::LastFetchStatus::Success) {
            current->ActivateAsync();
            RefrectPropertiesSafe();
            report(true);
        } else if (info.lastFetchStatus == platform::firebase::LastFetchStatus::Failure &&
                   info.lastFetchFailureReason == platform::firebase::FetchFailureReason::Throttled) {
            // A throttled fetch brings nothing fresh, hence the false, but the holders still take
            // over what the client currently has. The other outcomes leave the store as it was.
            RefrectPropertiesSafe();
            report(false);
        } else {
            report(false);
        }
    });
}

void FirebaseRemoteConfigBase::RefrectPropertiesSafe() {
    platform::firebase::RemoteConfig* client = Client();
    if (client == nullptr) return;
    try {
        for (const Holder& holder : Holders()) {
            std::visit(
                Overloaded{[&](FirebaseStringValue* value) {
                               value->SetValue(client->GetValue(value->Key).StringValue());
                           },
                           [&](FirebaseBoolValue* value) {
                               value->SetValue(client->GetValue(value->Key).BooleanValue());
                           },
                           [&](FirebaseIntValue* value) {
                               // The current value is the fallback, so text that is not an integer
                               // leaves the setting unchanged.
                               value->SetValue(GetIntSafe(client->GetValue(value->Key), value->Value()));
                           },
                           [&](FirebaseFloatValue* value) {
                               const std::string text = client->GetValue(value->Key).StringValue();
                               float parsed = value->Value();
                               // When no number can be read, from_chars leaves parsed alone and
                               // the current value is written back. Unlike GetIntSafe, trailing
                               // text is tolerated: "1.5x" gives 1.5.
                               std::from_chars(text.data(), text.data() + text.size(), parsed);
                               value->SetValue(parsed);
                           }},
                holder);
        }
        engine::Engine::Get().log().Log(PrintRemoteConfigValues());
    } catch (const std::exception&) {
        // The copy ends at the key that failed; the values copied before it keep their new values.
    }
}

int FirebaseRemoteConfigBase::GetIntSafe(const platform::firebase::ConfigValue& i_ConfigValue,
                                         int i_DefaultValue) {
    // Holds the fallback until a full parse succeeds, so each failing path returns i_DefaultValue.
    m_DummyInt = i_DefaultValue;
    std::string_view text = i_ConfigValue.StringValue();
    // Surrounding white space and a leading plus sign are part of a decimal integer's written form.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    // from_chars rejects a leading plus, so it is removed here: " +12 " ends up as 12. The test
    // for a minus keeps "+-5" from being read as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text has to be consumed: "12.5" stops at the point and "3000000000" overflows an
    // int, so both give the default.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) m_DummyInt = parsed;
    return m_DummyInt;
}

}  // namespace VelmoraSDKSlim
