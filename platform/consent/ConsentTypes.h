#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::consent {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

struct ConsentDebugSettings {
    DebugGeography geography = DebugGeography::Disabled;
    // Debug settings only apply on a device whose hashed id is listed here.
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> debugSettings;
};

struct FormError {
    int code = 0;
    std::string message;
};

}  // namespace platform::consent
