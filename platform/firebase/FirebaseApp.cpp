/*
 * Answers a dependency check from a worker thread after a configured delay.
 * CheckAndFixDependenciesAsync starts the worker, and StopWorker, shared with the destructor,
 * cancels its wait through m_Stopping and joins it, so at most one worker exists at a time.
 */
#include "platform/firebase/FirebaseApp.h"

#include <algorithm>
#include <chrono>

namespace platform::firebase {

FirebaseApp::FirebaseApp(const ServicesContext& context)
    : m_Recorder(context.Recorder("firebase_app")),
      m_DelaySeconds(
          std::clamp(context.settings.Number("firebase.dependency_check_seconds", 0.0), 0.0, 60.0)) {
    const std::string status = context.settings.String("firebase.dependency_status", "Available");
    const auto parsed = engine::EnumFromName<DependencyStatus>(status);
    if (!parsed) {
        context.log.Warning("Services setting 'firebase.dependency_status' has the unknown status '" +
                            status + "'; UnavailableOther is answered");
    }
    m_Status = parsed.value_or(DependencyStatus::UnavailableOther);
}

FirebaseApp::~FirebaseApp() {
    StopWorker();
}

void FirebaseApp::StopWorker() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    if (m_Worker.joinable()) m_Worker.join();
    // The worker has been joined, so the flag can be cleared without the lock; left true, it would
    // cancel the next check at once.
    m_Stopping = false;
}

void FirebaseApp::CheckAndFixDependenciesAsync(Continuation continuation) {
    StopWorker();
    m_Recorder.Accepted("CheckAndFixDependenciesAsync",
                        {{"status", engine::EnumName(m_Status)}, {"answers_after_seconds", m_DelaySeconds}});
    m_Worker = std::thread([this, continuation = std::move(continuation)] {
        std::unique_lock lock(m_Mutex);
        // The result is the predicate's: false once the delay has run out, true when StopWorker
        // ended the wait, and then the continuation is skipped.
        const bool stopped = m_Wake.wait_for(lock, std::chrono::duration<double>(m_DelaySeconds),
                                             [this] { return m_Stopping; });
        lock.unlock();
        if (!stopped && continuation) continuation(m_Status);
    });
}

}  // namespace platform::firebase
