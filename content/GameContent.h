#pragma once

namespace engine {
class Engine;
}

namespace content {

inline constexpr int kSplashSceneIndex = 0;
inline constexpr int kGameSceneIndex = 1;
// The showcase of the engine's shapes, widgets and sounds; not part of the game's flow.
inline constexpr int kDemoSceneIndex = 2;
// The sample promo videos playing; not part of the game's flow either.
inline constexpr int kVideoDemoSceneIndex = 3;

// The scene a run opens with: the splash, or one of the showcases.
constexpr int FirstSceneIndex(bool demo, bool videoDemo) {
    return videoDemo ? kVideoDemoSceneIndex : demo ? kDemoSceneIndex : kSplashSceneIndex;
}

// Registers the game's scenes (by build index) and object templates with the engine.
void RegisterGameContent(engine::Engine& engine);

}  // namespace content
