#pragma once

#include <filesystem>
#include <functional>

#include "platform/haptics/HapticsClient.h"
#include "platform/outbox/Outbox.h"

namespace platform {

// Stands in for the phone's haptics: every requested pattern goes to the "haptics" outbox, and when a rumble
// is given (a connected game controller) the pattern is felt there too.
class RecordingHapticsClient : public HapticsClient {
public:
    // strength 0..1, duration in seconds
    using Rumble = std::function<void(float strength, double seconds)>;

    explicit RecordingHapticsClient(const std::filesystem::path& dataDirectory, Rumble rumble = {});

    void Play(HapticPattern pattern, bool defaultToRegularVibrate, bool allowVibrationOnLegacyDevices,
              int controllerId) override;
    void Vibrate() override;

private:
    Outbox m_Outbox;
    Rumble m_Rumble;
};

}  // namespace platform
