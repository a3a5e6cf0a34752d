/*
 * Turns the "status" text of a settings section into an authorization status by searching a small
 * name table. A missing section or key silently gives the default, authorized; an unknown value
 * gives the same default and adds a warning.
 */
#include "platform/tracking/TrackingAuthorization.h"

#include <array>
#include <utility>

namespace platform::tracking {

TrackingAuthorization TrackingAuthorization::FromJson(const nlohmann::json& section,
                                                      std::vector<std::string>& warnings) {
    if (!section.is_object() || !section.contains("status")) return TrackingAuthorization();
    static constexpr std::array<std::pair<const char*, AuthorizationStatus>, 4> kNames{{
        {"not_determined", AuthorizationStatus::NotDetermined},
        {"restricted", AuthorizationStatus::Restricted},
        {"denied", AuthorizationStatus::Denied},
        {"authorized", AuthorizationStatus::Authorized},
    }};
    const nlohmann::json& status = section["status"];
    for (const auto& [name, value] : kNames) {
        // The match is exact, so "Denied" fails, and a number such as 2 fails the string check;
        // both end in the warning.
        if (status.is_string() && status == name) return TrackingAuthorization(value);
    }
    warnings.push_back(
        "tracking.status: expected not_determined, restricted, denied or authorized, kept authorized");
    return TrackingAuthorization();
}

}  // namespace platform::tracking
