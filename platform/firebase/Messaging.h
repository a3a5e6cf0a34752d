#pragma once

#include <string>

#include "engine/events/Event.h"
#include "platform/services/ServicesContext.h"

namespace platform::firebase {

// Stands in for Firebase Messaging. A desktop build has no push channel, so neither event ever fires; the
// subscriptions are recorded so the studio sees that the game listens.
class Messaging {
public:
    engine::Event<const std::string&> TokenReceived;
    engine::Event<const std::string&> MessageReceived;

    explicit Messaging(const ServicesContext& context) : m_Recorder(context.Recorder("firebase_messaging")) {}

    void NoteSubscribed() {
        m_Recorder.Accepted("Subscribe", {{"events", {"TokenReceived", "MessageReceived"}}});
    }

private:
    ServiceRecorder m_Recorder;
};

}  // namespace platform::firebase
