#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::ads {

// The ad client's own thread. Tasks are due at a time on the client's clock, which the main thread moves on
// every frame; a task runs on the worker once the clock has reached its time, in the order of due time and
// then of posting. Completions and ad events reach their handlers from here, as the mobile client raises
// them on its own threads.
class AdWorker {
public:
    AdWorker();
    ~AdWorker();
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    // Any thread.
    void Post(double dueSeconds, std::function<void()> task);
    // Main thread: the client's clock reads `nowSeconds` from now on (it never goes back).
    void Advance(double nowSeconds);
    double Now() const;
    // Blocks until every task due by now has run; for the client's own teardown and for tests.
    void WaitUntilIdle();

private:
    struct Task {
        double dueSeconds;
        unsigned long long order;
        std::function<void()> run;
    };

    void Run();
    bool HasDueTaskLocked() const;

    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::vector<Task> m_Tasks;
    double m_Now = 0.0;
    unsigned long long m_NextOrder = 0;
    bool m_Running = false;
    bool m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace platform::ads
