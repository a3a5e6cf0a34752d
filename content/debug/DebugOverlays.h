#pragma once

namespace engine {
class Engine;
}

namespace content {

// The testers' overlays that a debug build in debug mode shows: the game-loop buttons (one per level-flow
// step, behind a switch) and the frame-rate counter.
void RegisterDebugOverlays(engine::Engine& engine);

}  // namespace content
