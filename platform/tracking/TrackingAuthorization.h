#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::tracking {

// The platform's app-tracking authorization status, with the values of the iOS framework.
enum class AuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

// Stands in for the app-tracking authorization. Android and the desktop have no such authorization to ask
// for, so there the status reads as answered (authorized, as iOS reports it before the prompt existed); the
// "tracking" section of the services settings may set another status for testing.
class TrackingAuthorization {
public:
    explicit TrackingAuthorization(AuthorizationStatus status = AuthorizationStatus::Authorized)
        : m_Status(status) {}

    AuthorizationStatus GetStatus() const { return m_Status; }

    // {"status": "not_determined" | "restricted" | "denied" | "authorized"}; a wrong value is skipped with a
    // warning.
    static TrackingAuthorization FromJson(const nlohmann::json& section, std::vector<std::string>& warnings);

private:
    AuthorizationStatus m_Status;
};

}  // namespace platform::tracking
