#pragma once

#include "engine/events/Event.h"
#include "sdk/core/singleton/Singleton.h"
#include "sdk/remote/FirebaseRemoteConfig.h"

namespace VelmoraSDKSlim {

// Owns the remote values and their start-up: the stored values and defaults apply at creation; once the
// Firebase app is ready the values are fetched, and every listener hears exactly once per run whether fresh
// values arrived within the time-out.
class RemoteSettingsManager : public Singleton<RemoteSettingsManager> {
public:
    // Raised once per run when the remote values are settled.
    static inline engine::Event<bool> OnFirebaseRemotConfigUpdated;

    // Longest wait, in seconds after the Firebase app is ready, for the fetch outcome.
    float FirebaseRemoteConfigTimeout = 3.0f;
    // Skip the fetch when running inside the engine's editor (this engine has none, so it never applies).
    bool IgnoreRemoteConfigInEditor = false;
    VelmoraSDKSlim::FirebaseRemoteConfig FirebaseRemoteConfig;

    void OnFirebaseInitialized();
    void onFirebaseRemotConfigUpdatedCompletion(bool i_IsUpdated);
    void onFirebaseRemotConfigUpdatedCompletionDelayed();

    // Studio operations: fetches reuse the client's cache for 6 ticks in production, none in test mode.
    void SetProductionMode() { FirebaseRemoteConfig.FetchTimeSpanHours = 6; }
    void SetTestMode() { FirebaseRemoteConfig.FetchTimeSpanHours = 0; }
    void ClearPreferences();

    bool IsSettled() const { return m_IsFirebaseRemoteCalled; }

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_IsFirebaseRemoteCalled = false;
};

}  // namespace VelmoraSDKSlim
