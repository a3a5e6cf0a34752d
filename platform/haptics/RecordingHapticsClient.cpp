/*
 * Writes each haptics request to the outbox first and then, if a rumble function was given, plays
 * it there as a strength and a duration. Patterns go through a fixed table, so HeavyImpact becomes
 * 0.9 for 0.12 seconds, while the plain vibration has its own fixed values. The record is written
 * whether or not a rumble exists.
 */
#include "platform/haptics/RecordingHapticsClient.h"

#include <string>

namespace platform {

namespace {
struct Feel {
    float strength;
    double seconds;
};

// What each pattern feels like on a controller: light taps for selection, firm ones for impacts.
Feel FeelOf(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Selection:
            return {0.2f, 0.03};
        case HapticPattern::Success:
            return {0.5f, 0.12};
        case HapticPattern::Warning:
            return {0.6f, 0.15};
        case HapticPattern::Failure:
            return {0.8f, 0.25};
        case HapticPattern::LightImpact:
            return {0.3f, 0.05};
        case HapticPattern::MediumImpact:
            return {0.55f, 0.08};
        case HapticPattern::HeavyImpact:
            return {0.9f, 0.12};
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return {0.5f, 0.1};
}
}  // namespace

RecordingHapticsClient::RecordingHapticsClient(const std::filesystem::path& dataDirectory, Rumble rumble)
    : m_Outbox(dataDirectory, "haptics"), m_Rumble(std::move(rumble)) {}

void RecordingHapticsClient::Play(HapticPattern pattern, bool defaultToRegularVibrate,
                                  bool allowVibrationOnLegacyDevices, int controllerId) {
    m_Outbox.Append({{"request", "pattern"},
                     {"pattern", std::string(engine::EnumName(pattern))},
                     {"default_to_regular_vibrate", defaultToRegularVibrate},
                     {"allow_vibration_on_legacy_devices", allowVibrationOnLegacyDevices},
                     {"controller_id", controllerId}});
    // The rumble defaults to an empty function, and calling an empty std::function throws.
    if (m_Rumble) {
        const Feel feel = FeelOf(pattern);
        m_Rumble(feel.strength, feel.seconds);
    }
}

void RecordingHapticsClient::Vibrate() {
    m_Outbox.Append({{"request", "vibrate"}});
    if (m_Rumble) m_Rumble(1.0f, 0.4);
}

}  // namespace platform
