#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/runtime/InstanceLock.h"
#include "engine/loop/Engine.h"
#include "platform/haptics/GameControllerRumble.h"

namespace app {

// The game as the command line starts it: an engine on the player's data folder with the game's scenes
// registered.
class GameHost {
public:
    // A windowed game also rumbles a connected game controller for the haptic patterns. Throws
    // DataDirectoryInUseError when another game holds the folder.
    GameHost(const std::filesystem::path& dataDirectory, std::uint64_t seed,
             engine::AudioOutputMode audio = engine::AudioOutputMode::Silent, bool rumbleController = false);
    ~GameHost();

    engine::Engine& engine() { return *m_Engine; }

    // Runs frames of `frameSeconds` each until `frames` have run or the game asks to quit; returns the count.
    long RunFrames(long frames, double frameSeconds);

private:
    InstanceLock m_Lock;  // taken before anything opens the folder's files
    std::unique_ptr<platform::GameControllerRumble> m_Rumble;
    std::unique_ptr<engine::Engine> m_Engine;
};

// When the game's data loaded without anything to play (see content::GameDataStatus): prints why and returns
// the exit status for it; returns nothing while the game is playable.
std::optional<int> EndForUnusableGameData(engine::Engine& engine);

// Set by SIGINT and SIGTERM: the running loop finishes its frame and the game closes cleanly.
bool StopRequested();
void InstallStopHandlers();

}  // namespace app
