/*
 * Runs posted tasks one at a time on a thread of its own, by a clock that moves only through
 * Advance. Post and Advance change the shared state under one mutex and wake the thread; Run takes
 * the earliest due task and signals idle when no other is due. Destruction drops the tasks still
 * queued but waits for one that is already running.
 */
#include "platform/ads/AdWorker.h"

#include <algorithm>

namespace platform::ads {

// m_Thread is the last member declared, so the state that Run uses exists before the thread
// starts.
AdWorker::AdWorker() : m_Thread([this] { Run(); }) {}

AdWorker::~AdWorker() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    m_Thread.join();
}

void AdWorker::Post(double dueSeconds, std::function<void()> task) {
    {
        std::lock_guard lock(m_Mutex);
        m_Tasks.push_back({dueSeconds, m_NextOrder++, std::move(task)});
    }
    m_Wake.notify_all();
}

void AdWorker::Advance(double nowSeconds) {
    {
        std::lock_guard lock(m_Mutex);
        m_Now = std::max(m_Now, nowSeconds);
    }
    m_Wake.notify_all();
}

double AdWorker::Now() const {
    std::lock_guard lock(m_Mutex);
    return m_Now;
}

void AdWorker::WaitUntilIdle() {
    std::unique_lock lock(m_Mutex);
    m_Idle.wait(lock, [this] { return m_Stopping || (!m_Running && !HasDueTaskLocked()); });
}

bool AdWorker::HasDueTaskLocked() const {
    return std::any_of(m_Tasks.begin(), m_Tasks.end(),
                       [this](const Task& task) { return task.dueSeconds <= m_Now; });
}

void AdWorker::Run() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Wake.wait(lock, [this] { return m_Stopping || HasDueTaskLocked(); });
        if (m_Stopping) break;
        const auto next =
            std::min_element(m_Tasks.begin(), m_Tasks.end(), [this](const Task& a, const Task& b) {
                const bool aDue = a.dueSeconds <= m_Now;
                const bool bDue = b.dueSeconds <= m_Now;
                if (aDue != bDue) return aDue;
                return a.dueSeconds != b.dueSeconds ? a.dueSeconds < b.dueSeconds : a.order < b.order;
            });
        std::function<void()> task = std::move(next->run);
        m_Tasks.erase(next);
        m_Running = true;
        // The mutex is not recursive, so a task could not call Post or Now if the lock were held.
        // m_Running keeps WaitUntilIdle waiting for this task, which has already left the list.
        lock.unlock();
        task();
        // Releases the captured objects before idle can be signalled, and outside the lock in case
        // their destructors use the worker.
        task = nullptr;
        lock.lock();
        m_Running = false;
        if (!HasDueTaskLocked()) m_Idle.notify_all();
    }
    m_Idle.notify_all();
}

}  // namespace platform::ads
