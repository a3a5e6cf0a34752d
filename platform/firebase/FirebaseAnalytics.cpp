/*
 * Checks analytics events and user properties against naming and length rules and records what
 * would be stored. A valid event takes a short path in LogEvent; anything else goes through a
 * slower one that finds out what is wrong. A bad event name loses the whole event and logs a
 * separate firebase_error event, whereas bad parameters are left out and the rest is kept with the
 * error attached. Collection can be switched off, which drops events before their names or
 * parameters are judged.
 */
#include "platform/firebase/FirebaseAnalytics.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform::firebase {

namespace {
constexpr std::array<std::string_view, 3> kReservedPrefixes{"firebase_", "google_", "ga_"};
constexpr std::array<std::string_view, 32> kReservedEventNames{"ad_activeview",
                                                               "ad_click",
                                                               "ad_exposure",
                                                               "ad_impression",
                                                               "ad_query",
                                                               "ad_reward",
                                                               "adunit_exposure",
                                                               "app_background",
                                                               "app_clear_data",
                                                               "app_exception",
                                                               "app_remove",
                                                               "app_store_refund",
                                                               "app_store_subscription_cancel",
                                                               "app_store_subscription_convert",
                                                               "app_store_subscription_renew",
                                                               "app_update",
                                                               "app_upgrade",
                                                               "dynamic_link_app_open",
                                                               "dynamic_link_app_update",
                                                               "dynamic_link_first_open",
                                                               "error",
                                                               "first_open",
                                                               "first_visit",
                                                               "in_app_purchase",
                                                               "notification_dismiss",
                                                               "notification_foreground",
                                                               "notification_open",
                                                               "notification_receive",
                                                               "os_update",
                                                               "session_start",
                                                               "session_start_with_rollout",
                                                               "user_engagement"};
constexpr std::array<std::string_view, 5> kReservedUserProperties{
    "first_open_time", "first_visit_time", "last_deep_link_referrer", "user_id", "first_open_after_install"};

// Letters, digits and underscores, starting with a letter, within the length limit.
bool IsWellFormedName(std::string_view name, std::size_t maxLength) {
    // The empty test has to come first, since front() on an empty view is undefined. "level_2"
    // passes, while "2nd_level" and "_level" fail on their first character.
    if (name.empty() || name.size() > maxLength) return false;
    if (!std::isalpha(static_cast<unsigned char>(name.front()))) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

bool HasReservedPrefix(std::string_view name) {
    // The comparison is case-sensitive and includes the underscore, so "ga_start" is reserved and
    // "game_start" is not.
    return std::any_of(kReservedPrefixes.begin(), kReservedPrefixes.end(),
                       [&](std::string_view prefix) { return name.starts_with(prefix); });
}

// Matches whole names: "error" is reserved, "error_shown" is not. The size is a template parameter
// so that lists of different lengths can share it.
template <std::size_t N>
bool IsIn(const std::array<std::string_view, N>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

nlohmann::json ValueJson(const Parameter& parameter) {
    // The JSON value takes the type held by the variant, so numbers stay numbers, and text is
    // copied out of its view.
    return std::visit([](const auto& value) { return nlohmann::json(value); }, parameter.value);
}
}  // namespace

FirebaseAnalytics::FirebaseAnalytics(const ServicesContext& context)
    : m_Recorder(context.Recorder("firebase_analytics")) {}

// Returns the first problem found, or an empty view for a usable name. The views point at string
// literals, so they stay valid after the call.
std::string_view FirebaseAnalytics::EventNameProblem(std::string_view name) {
    if (!IsWellFormedName(name, kMaxNameLength)) {
        // The limit is written out in the text and has to change together with kMaxNameLength.
        return "the event name must be 1 to 40 letters, digits or underscores, starting with a letter";
    }
    if (HasReservedPrefix(name)) return "the event name starts with a reserved prefix";
    if (IsIn(kReservedEventNames, name)) return "the event name is reserved";
    return {};
}

// Records directly instead of calling LogEvent, because the name "firebase_error" starts with a
// reserved prefix: LogEvent would reject it and come back here without end.
void FirebaseAnalytics::LogFirebaseError(int code, std::string_view value) {
    m_Recorder.Accepted("LogEvent",
                        {{"name", "firebase_error"},
                         {"parameters", {{"firebase_error", code}, {"firebase_error_value", value}}}});
}

// Answers yes or no for the whole list and must apply the same rules as the loop in LogEvent. A
// rule added to the loop alone would be bypassed, because the short path trusts this result.
bool FirebaseAnalytics::IsWithinLimits(std::span<const Parameter> parameters) {
    if (parameters.size() > kMaxParameters) return false;
    return std::all_of(parameters.begin(), parameters.end(), [](const Parameter& parameter) {
        const auto* text = std::get_if<std::string_view>(&parameter.value);
        // Length is measured in bytes and for text alone; a numeric value has no length to check.
        return IsWellFormedName(parameter.name, kMaxNameLength) && !HasReservedPrefix(parameter.name) &&
               (text == nullptr || text->size() <= kMaxStringValueLength);
    });
}

void FirebaseAnalytics::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
    // The common case, a valid event, is checked without building anything.
    if (m_CollectionEnabled && EventNameProblem(name).empty() && IsWithinLimits(parameters)) {
        // A valid event has no effect beyond its record, so nothing is built when recording is
        // off.
        if (!m_Recorder.IsRecording()) return;
        nlohmann::json stored = nlohmann::json::object();
        for (const Parameter& parameter : parameters)
            stored[std::string(parameter.name)] = ValueJson(parameter);
        m_Recorder.Accepted("LogEvent", {{"name", name}, {"parameters", std::move(stored)}});
        return;
    }
    // Keeps the parameters as the caller gave them, bad ones included, so that the record can show
    // them beside what was stored.
    nlohmann::json given = nlohmann::json::object();
    for (const Parameter& parameter : parameters)
        given[std::string(parameter.name)] = ValueJson(parameter);
    // Tested before the name, so a badly named event logs no firebase_error while collection is
    // off.
    if (!m_CollectionEnabled) {
        m_Recorder.NotAccepted("LogEvent", {{"name", name}, {"parameters", given}}, "dropped",
                               "analytics collection is disabled");
        return;
    }
    if (const std::string_view problem = EventNameProblem(name); !problem.empty()) {
        m_Recorder.NotAccepted("LogEvent", {{"name", name}, {"parameters", given}}, "dropped",
                               std::string(problem) + " (firebase_error 2)");
        // The event itself is gone, so the error is logged as an event of its own carrying the
        // rejected name.
        LogFirebaseError(2, name);
        return;
    }

    nlohmann::json stored = nlohmann::json::object();
    int errorCode = 0;
    std::string errorValue;
    std::string reason;
    // The first error sets the code and value, while every reason is added to the text. If the
    // first parameter's value is too long and the second's name is invalid, the event carries code
    // 4 with the first name, and the reason lists both.
    auto noteError = [&](int code, std::string_view value, std::string_view why) {
        if (!reason.empty()) reason += "; ";
        reason += why;
        if (errorCode != 0) return;
        errorCode = code;
        errorValue = value;
    };
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const Parameter& parameter = parameters[i];
        // The limit goes by position, so a parameter already rejected still uses up a place. With
        // 27 parameters the loop stops at index 25, and one note covers the last two.
        if (i >= kMaxParameters) {
            noteError(5, "", "parameters past the 25th are dropped (firebase_error 5)");
            break;
        }
        if (!IsWellFormedName(parameter.name, kMaxNameLength) || HasReservedPrefix(parameter.name)) {
            noteError(
                3, parameter.name,
                "the parameter name '" + std::string(parameter.name) + "' is invalid (firebase_error 3)");
            continue;
        }
        if (const auto* text = std::get_if<std::string_view>(&parameter.value);
            text != nullptr && text->size() > kMaxStringValueLength) {
            // The error value is the parameter's name, not the overlong text.
            noteError(4, parameter.name,
                      "the value of '" + std::string(parameter.name) +
                          "' is longer than 100 characters and is dropped (firebase_error 4)");
            continue;
        }
        stored[std::string(parameter.name)] = ValueJson(parameter);
    }
    if (errorCode == 0) {
        m_Recorder.Accepted("LogEvent", {{"name", name}, {"parameters", std::move(stored)}});
        return;
    }
    // Added after the loop, so it does not count against the parameter limit. It cannot overwrite
    // a caller's parameter, because names with the firebase_ prefix were refused above.
    stored["firebase_error"] = errorCode;
    // Code 5 concerns the number of parameters and has no single name to report.
    if (errorCode != 5) stored["firebase_error_value"] = errorValue;
    m_Recorder.NotAccepted("LogEvent", {{"name", name}, {"parameters", std::move(stored)}, {"given", given}},
                           "changed", reason);
}

void FirebaseAnalytics::LogEvent(std::string_view name, std::string_view parameterName,
                                 std::string_view parameterValue) {
    // The parameter lives on this stack frame and the span points at it. That is enough, since the
    // call below copies what it keeps into JSON before returning.
    const Parameter parameter{parameterName, parameterValue};
    LogEvent(name, std::span<const Parameter>(&parameter, 1));
}

void FirebaseAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    const nlohmann::json args = {{"name", name}, {"value", value}};
    // The name is judged before the value, so a property with both wrong reports error 6 alone.
    if (!IsWellFormedName(name, kMaxUserPropertyNameLength) || HasReservedPrefix(name) ||
        IsIn(kReservedUserProperties, name)) {
        m_Recorder.NotAccepted("SetUserProperty", args, "ignored",
                               "the user property name is invalid or reserved (firebase_error 6)");
        LogFirebaseError(6, name);
        return;
    }
    if (value.size() > kMaxUserPropertyValueLength) {
        m_Recorder.NotAccepted("SetUserProperty", args, "ignored",
                               "the user property value is longer than 36 characters (firebase_error 7)");
        // The error event carries the property's name; the overlong value appears in the record of
        // the ignored call.
        LogFirebaseError(7, name);
        return;
    }
    m_Recorder.Accepted("SetUserProperty", args);
}

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    // Governs LogEvent from the next call on; SetUserProperty does not consult it.
    m_CollectionEnabled = enabled;
    m_Recorder.Accepted("SetAnalyticsCollectionEnabled", {{"enabled", enabled}});
}

}  // namespace platform::firebase
