#pragma once

#include <string>

#include "crosspromo/service/KIV_Settings.h"
#include "crosspromo/service/KIV_Settings_Data.h"
#include "tests/crosspromo/support/LoopbackContentServer.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// A test world whose cross-promotion settings point at a loopback content server, with the game's name as
// the sample tree knows it. The settings asset is cached for the whole test program, so what a test changes
// in it is put back at the end.
class CrossPromotionWorld {
public:
    // Tight limits, so that the slow and oversized faults of the server trip them.
    static constexpr double kTimeoutSeconds = 1.0;
    static constexpr std::size_t kMaxBodyBytes = 16 * 1024;

    CrossPromotionWorld() : m_Settings(*kiv::KIV_Settings_Data::Instance()), m_Saved(m_Settings) {
        m_Settings.gameName = "Lockup";
        m_Settings.domainURL = server.BaseUrl();
    }
    ~CrossPromotionWorld() { m_Settings = m_Saved; }

    kiv::KIV_Settings_Data& settings() { return m_Settings; }

    // A service on an object of its own; it starts its start-up at once.
    kiv::KIV_Settings& AddService() {
        engine::GameObject& object = world.Create("KIV_Settings");
        object.SetActive(false);
        auto& service = object.AddComponent<kiv::KIV_Settings>();
        service.fileLimits.timeoutSeconds = kTimeoutSeconds;
        service.fileLimits.maxBodyBytes = kMaxBodyBytes;
        service.videoLimits.timeoutSeconds = kTimeoutSeconds;
        service.videoLimits.maxBodyBytes = kMaxBodyBytes;
        object.SetActive(true);
        return service;
    }

    // Steps until the start-up has ended one way or the other.
    bool StartupEnds(const kiv::KIV_Settings& service) {
        return world.StepUntil([&] { return service.isInitializing != "none"; });
    }

    // A service whose start-up went through.
    kiv::KIV_Settings& AddStartedService() {
        kiv::KIV_Settings& service = AddService();
        StartupEnds(service);
        return service;
    }

    LoopbackContentServer server;
    TestWorld world;

private:
    kiv::KIV_Settings_Data& m_Settings;
    kiv::KIV_Settings_Data m_Saved;
};

}  // namespace testing_support
