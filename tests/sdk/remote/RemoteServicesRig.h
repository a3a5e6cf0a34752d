#pragma once

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/services/ServiceStandIns.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/remote/RemoteSettingsManager.h"
#include "tests/support/TestWorld.h"
#include "tests/platform/support/OutboxRecords.h"

namespace testing_support {

// The storage, analytics and remote settings managers on the real service stand-ins, with a remote
// template and services settings of the test's choosing written before anything starts.
class RemoteServicesRig {
public:
    struct Options {
        std::optional<std::string> remoteTemplate;  // remote_config.json; none: the fetch fails as offline
        nlohmann::json services = nlohmann::json::object();  // the data directory's services.json
        std::string flushDeviceConfig = "1";
        float timeoutSeconds = 3.0f;

        static Options WithTemplate(std::string text) {
            Options options;
            options.remoteTemplate = std::move(text);
            return options;
        }
        static Options WithServices(nlohmann::json services) {
            Options options;
            options.services = std::move(services);
            return options;
        }
    };

    explicit RemoteServicesRig(const Options& options) {
        const auto& data = world.dataDirectory();
        if (options.remoteTemplate) std::ofstream(data / "remote_config.json") << *options.remoteTemplate;
        std::ofstream(data / "services.json") << options.services.dump();
        platform::RegisterServiceStandIns(world.engine(), data, 1);
        root = &world.Create("Managers");
        // Nothing is created until Start, so a test can prepare the store first.
        root->SetActive(false);
        world.Create("StorageManager", &root->transform()).AddComponent<VelmoraSDKSlim::StorageManager>();
        analytics = &world.Create("AnalyticsManager", &root->transform())
                         .AddComponent<VelmoraSDKSlim::AnalyticsManager>();
        remote = &world.Create("RemoteSettingsManager", &root->transform())
                      .AddComponent<VelmoraSDKSlim::RemoteSettingsManager>();
        remote->FirebaseRemoteConfig.FlushDeviceConfig = options.flushDeviceConfig;
        remote->FirebaseRemoteConfigTimeout = options.timeoutSeconds;
        token = VelmoraSDKSlim::RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Add(
            [this](bool updated) { settled.push_back(updated); });
    }
    ~RemoteServicesRig() {
        VelmoraSDKSlim::RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Remove(token);
    }

    // Creates the managers, as the game scene's first frame does.
    void Start() {
        root->SetActive(true);
        world.Step();
    }

    // Steps until the settled event was raised or `seconds` of game time have passed; true when raised.
    bool StepUntilSettled(double seconds = 10.0) {
        for (double t = 0; t < seconds && settled.empty(); t += world.FrameSeconds()) {
            world.Step();
            // The dependency check answers on a worker thread in real time.
            if (!analytics->IsFirebaseInitialized())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return !settled.empty();
    }
    std::vector<nlohmann::json> Outbox(std::string_view service) const {
        return ReadOutbox(world.dataDirectory(), service);
    }
    engine::PreferenceStore& prefs() { return world.engine().prefs(); }

    TestWorld world;
    engine::GameObject* root = nullptr;
    VelmoraSDKSlim::AnalyticsManager* analytics = nullptr;
    VelmoraSDKSlim::RemoteSettingsManager* remote = nullptr;
    std::vector<bool> settled;
    engine::EventToken token;
};

}  // namespace testing_support
