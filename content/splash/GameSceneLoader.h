#pragma once

#include "engine/core/Component.h"

namespace content {

// Starts loading the game scene on the splash scene's first frame; the scene replaces the splash as soon as
// it is built.
class GameSceneLoader : public engine::Component {
protected:
    void Start() override;
};

}  // namespace content
