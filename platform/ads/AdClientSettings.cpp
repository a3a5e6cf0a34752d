/*
 * Turns a JSON settings section into an AdClientSettings and then answers how a given ad unit
 * behaves. FromJson reads the plain numbers, then the default behaviour, then the per-unit
 * overrides; each override starts as a copy of those defaults, so the order decides what it
 * inherits. The readers write to their target only when a value passes its check, and otherwise
 * add a warning and leave the earlier value alone. BehaviourOf is the lookup side, over the
 * defaults and units that were read.
 */
#include "platform/ads/AdClientSettings.h"

#include "platform/ads/AdError.h"

namespace platform::ads {

namespace {
// Returns true only when `out` was written. An absent key is passed over silently; a wrong type or
// a value outside the inclusive range adds a warning.
bool ReadNumber(const nlohmann::json& object, const char* key, double minimum, double maximum, double& out,
                std::vector<std::string>& warnings, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end()) return false;
    if (!found->is_number() || found->get<double>() < minimum || found->get<double>() > maximum) {
        warnings.push_back(where + key + ": expected a number from " + std::to_string(minimum) + " to " +
                           std::to_string(maximum) + ", kept the default");
        return false;
    }
    out = found->get<double>();
    return true;
}

void ReadBehaviour(const nlohmann::json& object, AdUnitBehaviour& behaviour,
                   std::vector<std::string>& warnings, const std::string& where) {
    ReadNumber(object, "fill_rate", 0.0, 1.0, behaviour.fillRate, warnings, where);
    ReadNumber(object, "load_latency_seconds", 0.0, 3600.0, behaviour.loadLatencySeconds, warnings, where);
    if (const auto codes = object.find("error_codes"); codes != object.end()) {
        // Codes are gathered apart from the behaviour, so one bad entry, as in [3, 7], rejects the
        // whole list and leaves the earlier codes intact. An empty list is refused as well, since
        // a failed load needs a code to answer with.
        std::vector<int> read;
        bool valid = codes->is_array() && !codes->empty();
        if (valid) {
            for (const auto& code : *codes) {
                if (!code.is_number_integer() || code.get<int>() < AdError::kInternalError ||
                    code.get<int>() > AdError::kNoFill) {
                    valid = false;
                    break;
                }
                read.push_back(code.get<int>());
            }
        }
        if (valid) {
            behaviour.errorCodes = std::move(read);
        } else {
            warnings.push_back(where +
                               "error_codes: expected a list of load error codes 0 to 3, kept the default");
        }
    }
    if (const auto never = object.find("never_completes"); never != object.end()) {
        if (never->is_boolean()) {
            behaviour.neverCompletes = never->get<bool>();
        } else {
            warnings.push_back(where + "never_completes: expected true or false, kept the default");
        }
    }
}
}  // namespace

AdUnitBehaviour AdClientSettings::BehaviourOf(const std::string& adUnitId) const {
    // Tested before the lookup, so an override stored under such an id has no effect. The copy
    // keeps the default latency, and neverCompletes is cleared so that the load is answered with
    // the invalid-request error even when the defaults leave loads unanswered.
    if (adUnitId.empty() || adUnitId == kUnsetAdUnitId) {
        AdUnitBehaviour unset = defaults;
        unset.fillRate = 0.0;
        unset.errorCodes = {AdError::kInvalidRequest};
        unset.neverCompletes = false;
        return unset;
    }
    const auto found = units.find(adUnitId);
    return found == units.end() ? defaults : found->second;
}

AdClientSettings AdClientSettings::FromJson(const nlohmann::json& section,
                                            std::vector<std::string>& warnings) {
    AdClientSettings settings;
    if (!section.is_object()) {
        // A null section gives the defaults without a warning; other non-objects are reported.
        if (!section.is_null()) warnings.push_back("ads: expected an object, kept the defaults");
        return settings;
    }
    const std::string where = "ads.";
    ReadNumber(section, "initialize_seconds", 0.0, 3600.0, settings.initializeSeconds, warnings, where);
    ReadNumber(section, "rewarded_video_seconds", 0.0, 3600.0, settings.rewardedVideoSeconds, warnings,
               where);
    ReadNumber(section, "close_button_delay_seconds", 0.0, 3600.0, settings.closeButtonDelaySeconds, warnings,
               where);
    ReadBehaviour(section, settings.defaults, warnings, where);
    if (const auto seed = section.find("seed"); seed != section.end()) {
        // A negative number or a fraction such as 1.5 is not held as an unsigned integer, so it is
        // refused here.
        if (seed->is_number_unsigned()) {
            settings.seed = seed->get<unsigned>();
        } else {
            warnings.push_back("ads.seed: expected a whole number of 0 or more, kept the default");
        }
    }
    if (const auto units = section.find("ad_units"); units != section.end()) {
        if (!units->is_object()) {
            warnings.push_back("ads.ad_units: expected an object by ad unit id, kept the defaults");
        } else {
            for (const auto& [id, unit] : units->items()) {
                // Starts from the section's own defaults, not the built-in ones: with a section
                // fill_rate of 0.2, a unit that sets only load_latency_seconds still fills at 0.2.
                // The section's defaults must therefore be read before this loop.
                AdUnitBehaviour behaviour = settings.defaults;
                if (unit.is_object()) {
                    ReadBehaviour(unit, behaviour, warnings, "ads.ad_units." + id + ".");
                    settings.units[id] = behaviour;
                } else {
                    warnings.push_back("ads.ad_units." + id + ": expected an object, skipped");
                }
            }
        }
    }
    return settings;
}

}  // namespace platform::ads
