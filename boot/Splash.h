#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"

class Screen_Loading;

namespace boot {

// The first scene's timer: after a short wait it loads the game scene, through the loading view's progress
// bar when the scene has one.
class Splash : public engine::Component {
public:
    static constexpr double kWaitSeconds = 2.0;
    static constexpr int kGameSceneIndex = 1;

    engine::Ref<Screen_Loading> loading;

protected:
    void Start() override;

private:
    engine::Coroutine LoadGame();
};

}  // namespace boot
