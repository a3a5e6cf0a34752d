#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/ServicesContext.h"

namespace platform::firebase {

// One typed event parameter. It only views its name and text, so building a list of them allocates nothing
// beyond the list.
struct Parameter {
    std::string_view name;
    std::variant<std::string_view, std::int64_t, double> value;
};

// Stands in for Firebase Analytics. It applies the service's documented limits and records in the
// "firebase_analytics" outbox what the service would store: an event with an invalid or reserved name is
// dropped and a firebase_error event (code 2) logged in its place; a parameter with an invalid name is
// replaced by firebase_error 3, one whose text is longer than 100 characters dropped with firebase_error 4,
// parameters past the 25th dropped with firebase_error 5 (one firebase_error per event, the first found);
// a user property with an invalid name (code 6) or a value longer than 36 characters (code 7) is ignored and
// a firebase_error event logged.
class FirebaseAnalytics {
public:
    static constexpr std::string_view kEventScreenView = "screen_view";
    static constexpr std::size_t kMaxParameters = 25;
    static constexpr std::size_t kMaxNameLength = 40;
    static constexpr std::size_t kMaxStringValueLength = 100;
    static constexpr std::size_t kMaxUserPropertyNameLength = 24;
    static constexpr std::size_t kMaxUserPropertyValueLength = 36;

    explicit FirebaseAnalytics(const ServicesContext& context);

    void LogEvent(std::string_view name, std::span<const Parameter> parameters);
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue);
    void SetUserProperty(std::string_view name, std::string_view value);
    void SetAnalyticsCollectionEnabled(bool enabled);

    // The reason a name breaks the event-name rules, or "" when it is valid.
    static std::string_view EventNameProblem(std::string_view name);

private:
    static bool IsWithinLimits(std::span<const Parameter> parameters);
    void LogFirebaseError(int code, std::string_view value);

    ServiceRecorder m_Recorder;
    bool m_CollectionEnabled = true;
};

}  // namespace platform::firebase
