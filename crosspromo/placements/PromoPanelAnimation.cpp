#include "crosspromo/placements/PromoPanelAnimation.h"

#include "engine/loop/Engine.h"

void PromoPanelAnimation::Start() {
    Enter(Loading);
}

void PromoPanelAnimation::Update() {
    if (animator) {
        // Fired together, the last one named here wins: a panel only follows a played video.
        if (animator->ConsumeTrigger(StartLoading)) Enter(Loading);
        if (animator->ConsumeTrigger(EndLoading)) Enter(Playing);
        if (animator->ConsumeTrigger(EnablePanel) && endPanel) Enter(Panel);
    }
    if (engine::Transform* turning = spinner.Get();
        turning != nullptr && loadingView && loadingView->activeSelf()) {
        // Real time: the game may be paused under an overlay.
        const auto step =
            static_cast<float>(engine::Engine::Get().time().unscaledDeltaTime()) * k_SpinnerDegreesPerSecond;
        turning->SetLocalEulerAngles(turning->localEulerAngles() - glm::vec3(0.0f, 0.0f, step));
    }
}

void PromoPanelAnimation::Enter(std::string_view state) {
    if (animator) animator->SetCurrentState(0, state);
    if (loadingView) loadingView->SetActive(state == Loading);
    if (endPanel) endPanel->SetActive(state == Panel);
}
