#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Plays the animation controller of a promo overlay. Its triggers move layer 0 between three states:
// "StartLoading" to Loading (the app's icon with a turning spinner, while the video prepares),
// "EndLoading" to Playing (the video), "EnablePanel" to Panel (the end panel over the video).
class PromoPanelAnimation : public engine::Component {
public:
    static constexpr std::string_view StartLoading = "StartLoading";
    static constexpr std::string_view EndLoading = "EndLoading";
    static constexpr std::string_view EnablePanel = "EnablePanel";
    static constexpr std::string_view Loading = "Loading";
    static constexpr std::string_view Playing = "Playing";
    static constexpr std::string_view Panel = "Panel";
    static constexpr float k_SpinnerDegreesPerSecond = 240.0f;

    // Scene data.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> loadingView;
    engine::Ref<engine::Transform> spinner;
    engine::Ref<engine::GameObject> endPanel;  // optional: a panel without one ignores "EnablePanel"

protected:
    void Start() override;
    void Update() override;

private:
    void Enter(std::string_view state);
};
