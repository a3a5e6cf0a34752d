#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/ui/Slider.h"

// The loading bar shown while the next scene loads in the background.
class Screen_Loading : public engine::Component {
public:
    // The engine holds a loading scene at this much progress until it replaces the current one.
    static constexpr float k_ReadyProgress = 0.9f;

    // Scene data: the bar (0 to 1) and the object carrying the loading view.
    engine::Ref<engine::ui::Slider> filler;
    engine::Ref<engine::GameObject> holder;

    // Shows the view and loads the scene with that build index in place of the loaded ones.
    void LoadLevel(int index);

private:
    engine::Coroutine LoadAsync(int index);
};
