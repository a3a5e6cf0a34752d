/*
 * Builds a ready engine for the runners and carries the process-wide stop flag. The constructor
 * takes the folder lock first, then creates the engine and registers haptics, the other services
 * and the game content on it. The signal handler only sets the flag; RunFrames and the runners'
 * own loops look at it between frames, so a frame is not cut short.
 */
#include "app/runtime/GameHost.h"

#include <atomic>
#include <csignal>
#include <iostream>

#include "app/runtime/DataDirectory.h"
#include "app/runtime/ExitStatus.h"
#include "content/GameContent.h"
#include "content/data/GameDataStatus.h"
#include "platform/haptics/RecordingHapticsClient.h"
#include "platform/services/ServiceStandIns.h"
#include "platform/url/RecordingUrlOpener.h"

namespace app {

namespace {
std::atomic<bool> s_StopRequested{false};

extern "C" void OnStopSignal(int) {
    s_StopRequested.store(true);
}
}  // namespace

std::optional<int> EndForUnusableGameData(engine::Engine& engine) {
    const std::string reason = content::UnusableGameData(engine);
    if (reason.empty()) return std::nullopt;
    std::cerr << "lockup: " << reason << "\n";
    return kExitGameDataUnusable;
}

bool StopRequested() {
    return s_StopRequested.load();
}

void InstallStopHandlers() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

GameHost::GameHost(const std::filesystem::path& dataDirectory, std::uint64_t seed,
                   engine::AudioOutputMode audio, bool rumbleController)
    : m_Lock(dataDirectory) {
    // Declared before the engine in the class and so destroyed after it, which keeps the raw
    // pointer captured below valid until the engine is gone.
    if (rumbleController) m_Rumble = std::make_unique<platform::GameControllerRumble>();
    engine::EngineConfig config;
    config.dataDirectory = dataDirectory;
    config.assetsDirectory = ResolveAssetsDirectory();
    config.seed = seed;
    config.version = LOCKUP_VERSION;
    config.isDebugBuild = LOCKUP_IS_DEBUG_BUILD != 0;
    config.urlOpener = std::make_unique<platform::RecordingUrlOpener>(dataDirectory);
    config.audioOutput = audio;
    m_Engine = std::make_unique<engine::Engine>(std::move(config));
    // Stays empty when no controller is wanted or connected; the haptics client is given it either
    // way.
    platform::RecordingHapticsClient::Rumble rumble;
    if (m_Rumble && m_Rumble->connected()) {
        rumble = [controller = m_Rumble.get()](float strength, double seconds) {
            controller->Rumble(strength, seconds);
        };
    }
    m_Engine->services().Register<platform::HapticsClient>(
        std::make_unique<platform::RecordingHapticsClient>(dataDirectory, std::move(rumble)));
    platform::RegisterServiceStandIns(*m_Engine, dataDirectory, seed);
    content::RegisterGameContent(*m_Engine);
}

GameHost::~GameHost() {
    // Runs while the engine is still whole. The members then go in reverse order, so the lock is
    // released last, after the engine is destroyed.
    if (m_Engine) m_Engine->NotifyQuit();
}

long GameHost::RunFrames(long frames, double frameSeconds) {
    long ran = 0;
    while (ran < frames && !StopRequested() && !m_Engine->application().isQuitting()) {
        m_Engine->Frame(frameSeconds);
        ++ran;
    }
    return ran;
}

}  // namespace app
