#pragma once

#include <string_view>

#include "platform/services/ServicesContext.h"

namespace platform::firebase {

// Stands in for Firebase Crashlytics as far as the game uses it: the user id its reports carry.
class Crashlytics {
public:
    explicit Crashlytics(const ServicesContext& context) : m_Recorder(context.Recorder("crashlytics")) {}

    void SetUserId(std::string_view id) { m_Recorder.Accepted("SetUserId", {{"id", id}}); }

private:
    ServiceRecorder m_Recorder;
};

}  // namespace platform::firebase
