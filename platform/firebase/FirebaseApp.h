#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/reflect/EnumNames.h"
#include "platform/services/ServicesContext.h"

namespace platform::firebase {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther
};

}  // namespace platform::firebase

LOCKUP_ENUM_NAMES(platform::firebase::DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid,
                  UnavailableMissing, UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating,
                  UnavailableOther);

namespace platform::firebase {

// Stands in for the Firebase app: the dependency check answers on a worker thread a short moment after it
// is started ("firebase.dependency_check_seconds"), with the status of "firebase.dependency_status"
// ("Available" unless a tester says otherwise).
class FirebaseApp {
public:
    using Continuation = std::function<void(DependencyStatus)>;

    explicit FirebaseApp(const ServicesContext& context);
    ~FirebaseApp();
    FirebaseApp(const FirebaseApp&) = delete;
    FirebaseApp& operator=(const FirebaseApp&) = delete;

    // The continuation runs on the worker thread; a check started while one runs replaces it.
    void CheckAndFixDependenciesAsync(Continuation continuation);

private:
    void StopWorker();

    ServiceRecorder m_Recorder;
    DependencyStatus m_Status;
    double m_DelaySeconds;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_Stopping = false;
    std::thread m_Worker;
};

}  // namespace platform::firebase
