#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/log/Logger.h"

namespace engine {

// Hands work from any thread to the main thread, which drains the queue once per frame.
//
// An action's delay counts from the first drain that sees it, so a worker needs no clock of its own:
// it runs in the first drain whose time is at least that drain's time plus the delay. Due actions run in
// the order they were enqueued; one enqueued by a running action waits for the next drain.
class MainThreadDispatcher {
public:
    using Action = std::function<void()>;
    using ErrorCallback = std::function<void(std::string_view)>;

    // Failures go to the log unless an error callback is set.
    explicit MainThreadDispatcher(Logger& log);

    // Any thread. A negative or NaN delay counts as no delay.
    void Enqueue(Action action, double delaySeconds = 0);

    // Main thread, once per frame, with the engine's unscaled time. An action that throws is reported
    // to the error callback and the remaining actions still run.
    void Drain(double nowSeconds);

    // Main thread. Receives the message of each action that throws, in place of the log.
    void SetErrorCallback(ErrorCallback callback);

    // Actions enqueued and not yet run (those running now are not counted). Any thread.
    std::size_t PendingCount() const;

private:
    struct PendingAction {
        Action action;
        double delaySeconds;
        double dueSeconds;  // Set by the first drain that sees the action.
    };

    void Run(const Action& action) const;

    Logger& m_Log;
    mutable std::mutex m_Mutex;
    std::vector<PendingAction> m_Incoming;  // Not yet seen by a drain.
    std::vector<PendingAction> m_Waiting;   // Seen, waiting for their due time, in enqueue order.
    ErrorCallback m_ErrorCallback;
};

}  // namespace engine
