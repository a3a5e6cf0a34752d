#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::consent {

// The consent client's behaviour, from the "consent" section of the services settings.
struct ConsentClientSettings {
    bool inRegulatedRegion = false;  // where the device is, without debug settings
    // This device's hashed id, for debug settings that name test devices; unknown by default.
    std::string deviceHashedId;
    double updateSeconds = 0.2;  // from an information request to its answer
    int failedUpdates = 0;       // the first this many information requests fail
    int failedFormLoads = 0;     // the first this many form loads fail

    // Keys that are absent keep their defaults; a wrong value is skipped with a warning naming the key.
    static ConsentClientSettings FromJson(const nlohmann::json& section, std::vector<std::string>& warnings);
};

}  // namespace platform::consent
