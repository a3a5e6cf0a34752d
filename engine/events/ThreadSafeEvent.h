#pragma once

#include <cstddef>
#include <mutex>
#include <utility>

#include "engine/events/Event.h"

namespace engine {

// A multicast event whose subscriptions may be added and removed from any thread. Raising still happens on
// the main thread; it holds the same lock, so a subscriber added from another thread during a raise waits
// for it to end, and a handler may subscribe or unsubscribe on the raising thread (the lock is recursive).
template <class... Args>
class ThreadSafeEvent {
public:
    template <class Handler>
    EventToken Add(Handler&& handler) {
        std::scoped_lock lock(m_Mutex);
        return m_Event.Add(std::forward<Handler>(handler));
    }
    bool Remove(EventToken token) {
        std::scoped_lock lock(m_Mutex);
        return m_Event.Remove(token);
    }
    template <class T, class Method>
    ThreadSafeEvent& operator+=(const MemberBinding<T, Method>& binding) {
        std::scoped_lock lock(m_Mutex);
        m_Event += binding;
        return *this;
    }
    template <class T, class Method>
    ThreadSafeEvent& operator-=(const MemberBinding<T, Method>& binding) {
        std::scoped_lock lock(m_Mutex);
        m_Event -= binding;
        return *this;
    }

    void Raise(detail::EventParam<Args>... args) {
        std::scoped_lock lock(m_Mutex);
        m_Event.Raise(args...);
    }
    std::size_t Count() const {
        std::scoped_lock lock(m_Mutex);
        return m_Event.Count();
    }

private:
    mutable std::recursive_mutex m_Mutex;
    Event<Args...> m_Event;
};

}  // namespace engine
