#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::ads {

// How an ad unit answers loads.
struct AdUnitBehaviour {
    double fillRate = 1.0;            // share of loads that return an ad, 0..1
    double loadLatencySeconds = 0.5;  // from the request to its completion
    std::vector<int> errorCodes{3};   // a failed load answers one of these, drawn at random
    bool neverCompletes = false;      // loads are accepted and never answered
};

// The ad client's behaviour, from the "ads" section of the services settings, so that tests and testers can
// make loads fail, be slow or never fill.
struct AdClientSettings {
    double initializeSeconds = 0.3;                // from Initialize to its completion
    AdUnitBehaviour defaults;                      // every ad unit without an override
    std::map<std::string, AdUnitBehaviour> units;  // by ad unit id; unset keys keep the defaults
    double rewardedVideoSeconds = 15.0;            // how long a rewarded video runs before it pays
    double closeButtonDelaySeconds = 5.0;  // an interstitial or app-open ad shows its close button after this
    std::optional<unsigned> seed;          // the fill draws; unset: the engine's seed

    // The behaviour of one ad unit. An unconfigured id ("[Please Set]" or empty) never fills.
    AdUnitBehaviour BehaviourOf(const std::string& adUnitId) const;

    // Reads the section. Keys that are absent keep their defaults; a value of the wrong type or out of range
    // is skipped with a warning naming the key.
    static AdClientSettings FromJson(const nlohmann::json& section, std::vector<std::string>& warnings);
};

// The text an ad unit id holds while nobody has set it.
inline constexpr const char* kUnsetAdUnitId = "[Please Set]";

}  // namespace platform::ads
