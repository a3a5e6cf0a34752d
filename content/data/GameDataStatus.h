#pragma once

#include <cstddef>
#include <string>

namespace engine {
class Engine;
}

namespace content {

// Whether the game can be played with the data files as they loaded. Without a single item, set of
// contents or auction there is nothing to play; the game scene then says so, asks the application to quit,
// and the runner ends with a message and a non-zero exit instead of showing an empty town.
struct GameDataStatus {
    std::string unusable;  // why not, naming the files; empty while the game is playable
};

// Checks what the catalogues hold once the game scene has loaded them; called while it is built.
void CheckGameDataIsPlayable(engine::Engine& engine, std::size_t auctionCount);

// The reason the loaded game cannot be played, or "" (also when no game scene has been built yet).
std::string UnusableGameData(engine::Engine& engine);

}  // namespace content
