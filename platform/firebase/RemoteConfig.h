#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/EnumNames.h"
#include "platform/services/ServicesContext.h"

namespace platform::firebase {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

}  // namespace platform::firebase

LOCKUP_ENUM_NAMES(platform::firebase::LastFetchStatus, Success, Failure, Pending);
LOCKUP_ENUM_NAMES(platform::firebase::FetchFailureReason, Invalid, Throttled, Error);
LOCKUP_ENUM_NAMES(platform::firebase::ValueSource, StaticValue, DefaultValue, RemoteValue);

namespace platform::firebase {

// One value as the client holds it: always text, read as text or as a boolean.
class ConfigValue {
public:
    ConfigValue(std::string text, ValueSource source) : m_Text(std::move(text)), m_Source(source) {}

    const std::string& StringValue() const { return m_Text; }
    // "1", "true", "t", "yes", "y", "on" are true; "0", "false", "f", "no", "n", "off" and "" are false;
    // any other text throws std::invalid_argument, as the real client rejects it.
    bool BooleanValue() const;
    ValueSource Source() const { return m_Source; }

private:
    std::string m_Text;
    ValueSource m_Source;
};

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
};

// Stands in for Firebase Remote Config. A fetch downloads a remote-config template in the service's JSON form
// ({"parameters": {"Key": {"defaultValue": {"value": "3"}}}}) from "remote_config.template_url" (by default
// the file remote_config.json in the data directory) over the engine's web requests; activation makes the
// fetched values the ones read. Like the real client it keeps the fetched and activated values between
// launches, answers from its cache while a fetch is younger than the cache expiration, and throttles more
// than "remote_config.throttle_fetches" fetches within "remote_config.throttle_minutes". Completions run on
// the main thread.
class RemoteConfig {
public:
    using Completion = std::function<void()>;

    explicit RemoteConfig(const ServicesContext& context);

    // The in-app defaults, read for keys that no activated template carries. Completes at once.
    void SetDefaultsAsync(std::map<std::string, std::string> defaults);
    void FetchAsync(std::chrono::duration<double> cacheExpiration, Completion completion);
    // Makes the last fetched values the active ones; false when they already were.
    bool ActivateAsync();

    ConfigValue GetValue(std::string_view key) const;
    const ConfigInfo& Info() const { return m_Info; }

private:
    using Clock = std::chrono::system_clock;

    void FinishFetch(const engine::net::WebRequest& request, Completion completion);
    void Fail(FetchFailureReason reason, std::string_view outcome, const std::string& why,
              Completion completion);
    void LoadState();
    void SaveState() const;

    ServiceRecorder m_Recorder;
    engine::MainThreadDispatcher& m_Dispatcher;
    engine::net::WebRequests& m_Web;
    engine::Logger& m_Log;
    std::string m_TemplateUrl;
    std::filesystem::path m_StateFile;
    int m_ThrottleFetches;
    double m_ThrottleSeconds;
    engine::net::RequestLimits m_Limits;

    ConfigInfo m_Info;
    std::map<std::string, std::string, std::less<>> m_Defaults;
    std::map<std::string, std::string, std::less<>> m_Fetched;
    std::map<std::string, std::string, std::less<>> m_Active;
    bool m_HasFetched = false;
    bool m_FetchedIsActive = true;
    double m_FetchedAt = 0;            // seconds since the epoch
    std::vector<double> m_FetchTimes;  // fetches that reached the server, seconds since the epoch
};

}  // namespace platform::firebase
