#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/invoke/MethodKey.h"

namespace engine {

class Component;

// Delayed and repeating calls scheduled by operation (`Invoke`, `InvokeRepeating`), on scaled game time. They
// keep running while their component is disabled and end with it when it is destroyed.
class DelayedCallScheduler {
public:
    void Schedule(const Component& owner, MethodKey key, std::function<void()> call, double due,
                  std::optional<double> repeatRate);
    void Cancel(const Component& owner, const MethodKey& key);
    void CancelAll(const Component& owner);
    bool IsScheduled(const Component& owner, const MethodKey& key) const;
    bool IsAnyScheduled(const Component& owner) const;

    // Fires every call due at `now`, earliest first (ties in scheduling order), each at most once per pass.
    void Run(double now);

private:
    struct Call {
        const Component* owner;
        MethodKey key;
        std::function<void()> call;
        double due;
        std::optional<double> repeatRate;
        std::uint64_t order;
        bool cancelled = false;
    };

    std::deque<Call> m_Calls;        // a deque, so a call that schedules another keeps its own entry in place
    std::vector<std::size_t> m_Due;  // reused every pass, so a frame with nothing due allocates nothing
    std::uint64_t m_NextOrder = 0;
};

}  // namespace engine
