#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/Event.h"

namespace sdk_test {

// Writes the label of every watched event as it is raised, and unsubscribes when it goes: the SDK's events
// are static, so a test's handlers must not outlive it.
class EventRecorder {
public:
    EventRecorder() = default;
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;
    ~EventRecorder() {
        for (const auto& unsubscribe : m_Unsubscribe)
            unsubscribe();
    }

    template <class... Args>
    void Watch(engine::Event<Args...>& event, std::string label) {
        const engine::EventToken token =
            event.Add([this, label = std::move(label)](const Args&...) { m_Raised.push_back(label); });
        m_Unsubscribe.push_back([&event, token] { event.Remove(token); });
    }

    std::vector<std::string> Take() { return std::exchange(m_Raised, {}); }

private:
    std::vector<std::string> m_Raised;
    std::vector<std::function<void()>> m_Unsubscribe;
};

}  // namespace sdk_test
