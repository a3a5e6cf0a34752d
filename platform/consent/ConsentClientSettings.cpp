/*
 * Reads the consent section key by key over a default-constructed settings object, so one wrong
 * value costs that key alone and adds a warning.
 */
#include "platform/consent/ConsentClientSettings.h"

namespace platform::consent {

ConsentClientSettings ConsentClientSettings::FromJson(const nlohmann::json& section,
                                                      std::vector<std::string>& warnings) {
    ConsentClientSettings settings;
    if (!section.is_object()) {
        // A null section counts as absent and gives no warning; an array or a string does.
        if (!section.is_null()) warnings.push_back("consent: expected an object, kept the defaults");
        return settings;
    }
    if (const auto region = section.find("region"); region != section.end()) {
        // The match is exact and case-sensitive, so "EEA" gets the warning and keeps the default.
        if (region->is_string() && (*region == "eea" || *region == "outside")) {
            settings.inRegulatedRegion = *region == "eea";
        } else {
            warnings.push_back("consent.region: expected \"eea\" or \"outside\", kept the default");
        }
    }
    if (const auto id = section.find("device_hashed_id"); id != section.end()) {
        if (id->is_string()) {
            settings.deviceHashedId = id->get<std::string>();
        } else {
            warnings.push_back("consent.device_hashed_id: expected a string, kept the default");
        }
    }
    if (const auto seconds = section.find("update_seconds"); seconds != section.end()) {
        // Whole numbers are accepted as well as fractions, and 0 asks for an answer without added
        // delay.
        if (seconds->is_number() && *seconds >= 0.0) {
            settings.updateSeconds = seconds->get<double>();
        } else {
            warnings.push_back("consent.update_seconds: expected a number of 0 or more, kept the default");
        }
    }
    // Shared by both failure counters: an absent key leaves `out` alone without a warning. 2 is
    // taken, while 2.0, -1 and "2" are warned about, because the JSON type must be an integer and
    // not just the value whole.
    auto count = [&](const char* key, int& out) {
        const auto found = section.find(key);
        if (found == section.end()) return;
        if (found->is_number_integer() && *found >= 0) {
            out = found->get<int>();
        } else {
            warnings.push_back(std::string("consent.") + key +
                               ": expected a whole number of 0 or more, kept the default");
        }
    };
    count("failed_updates", settings.failedUpdates);
    count("failed_form_loads", settings.failedFormLoads);
    return settings;
}

}  // namespace platform::consent
