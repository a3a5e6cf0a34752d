#pragma once

#include "engine/core/Component.h"

namespace boot {

// Starts loading the scene that follows the splash on the splash scene's first frame; that scene replaces the
// splash as soon as it is built.
class GameSceneLoader : public engine::Component {
public:
    // Build index of the scene to load; the game scene unless the splash's builder says otherwise.
    int sceneBuildIndex = 1;

protected:
    void Start() override;
};

}  // namespace boot
