/*
 * Runs the start-up of the remote values and announces its outcome. Waking prepares the defaults;
 * the Firebase event then starts a fetch and a time-out, and whichever reports first raises
 * OnFirebaseRemotConfigUpdated.
 */
#include "sdk/remote/RemoteSettingsManager.h"

#include "engine/loop/Engine.h"
#include "sdk/analytics/AnalyticsManager.h"

namespace VelmoraSDKSlim {

void RemoteSettingsManager::OnAwakeEvent() {
    Singleton::OnAwakeEvent();
    FirebaseRemoteConfig.Awake();
}

void RemoteSettingsManager::OnEnable() {
    AnalyticsManagerBase::OnFirebaseInitializedEvent +=
        engine::Bind(this, &RemoteSettingsManager::OnFirebaseInitialized);
}

void RemoteSettingsManager::OnDisable() {
    AnalyticsManagerBase::OnFirebaseInitializedEvent -=
        engine::Bind(this, &RemoteSettingsManager::OnFirebaseInitialized);
}

void RemoteSettingsManager::OnFirebaseInitialized() {
    FirebaseRemoteConfig.OnFirebaseInitialized();
    // The game never runs inside an editor, so IgnoreRemoteConfigInEditor never skips the fetch.
    FirebaseRemoteConfig.Fetch([self = engine::Ref<RemoteSettingsManager>(this)](bool isUpdated) {
        // The reference yields null once the manager is gone, and the outcome is then dropped.
        if (RemoteSettingsManager* manager = self.Get())
            manager->onFirebaseRemotConfigUpdatedCompletion(isUpdated);
    });
    Invoke(&RemoteSettingsManager::onFirebaseRemotConfigUpdatedCompletionDelayed,
           FirebaseRemoteConfigTimeout);
}

void RemoteSettingsManager::onFirebaseRemotConfigUpdatedCompletion(bool i_IsUpdated) {
    // Lets one outcome through. Without a client, Fetch reports false before the time-out is even
    // scheduled, so CancelInvoke finds nothing and the delayed call is stopped here. A fetch
    // finishing after the time-out still updates the store but is not announced.
    if (m_IsFirebaseRemoteCalled) return;
    m_IsFirebaseRemoteCalled = true;
    CancelInvoke(&RemoteSettingsManager::onFirebaseRemotConfigUpdatedCompletionDelayed);
    engine::Engine::Get().log().Log(std::string("Remote config settled: ") +
                                    (i_IsUpdated ? "fresh values fetched" : "stored values stay in force"));
    OnFirebaseRemotConfigUpdated.Raise(i_IsUpdated);
}

void RemoteSettingsManager::onFirebaseRemotConfigUpdatedCompletionDelayed() {
    onFirebaseRemotConfigUpdatedCompletion(false);
}

void RemoteSettingsManager::ClearPreferences() {
    // Clears the whole preference store, including the flush tag, so the next Awake flushes again.
    engine::Engine::Get().prefs().DeleteAll();
}

}  // namespace VelmoraSDKSlim
