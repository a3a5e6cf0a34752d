#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/invoke/MethodKey.h"

namespace engine {

class Component;

// Calls the member that `key` names on `self`.
using MemberCaller = void (*)(Component& self, const MethodKey& key);

// Delayed and repeating calls scheduled by operation (`Invoke`, `InvokeRepeating`), on scaled game time. They
// keep running while their component is disabled and end with it when it is destroyed.
class DelayedCallScheduler {
public:
    void Schedule(Component& owner, MethodKey key, MemberCaller caller, double due,
                  std::optional<double> repeatRate);
    void Cancel(const Component& owner, const MethodKey& key);
    void CancelAll(const Component& owner);
    bool IsScheduled(const Component& owner, const MethodKey& key) const;
    bool IsAnyScheduled(const Component& owner) const;

    // Fires every call due at `now`, earliest first (ties in scheduling order), each at most once per pass.
    void Run(double now);

private:
    struct Call {
        Component* owner;
        MethodKey key;
        MemberCaller caller;
        double due;
        std::optional<double> repeatRate;
        std::uint64_t order;
        bool cancelled = false;
    };

    // A vector, whose room stays once grown, so a call that schedules itself again allocates nothing; Run
    // reads a call's entry before making it, since the call may add entries.
    std::vector<Call> m_Calls;
    std::vector<std::size_t> m_Due;  // reused every pass, so a frame with nothing due allocates nothing
    std::uint64_t m_NextOrder = 0;
};

}  // namespace engine
