/*
 * Covers a background scene load with a progress bar. LoadLevel shows the view and starts
 * LoadAsync, which updates the bar once a frame and hides the view when the load is done or the
 * scene does not exist.
 */
#include "sdk/menus/screens/Screen_Loading.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/scene/SceneManager.h"

void Screen_Loading::LoadLevel(int index) {
    if (holder) holder->SetActive(true);
    StartCoroutine(LoadAsync(index), "LoadAsync");
}

engine::Coroutine Screen_Loading::LoadAsync(int index) {
    const std::shared_ptr<engine::AsyncOperation> loading =
        engine::Engine::Get().scenes().LoadSceneAsync(index);
    if (loading == nullptr) {
        engine::Engine::Get().log().Error("Screen_Loading: there is no scene with build index " +
                                          std::to_string(index));
        if (holder) holder->SetActive(false);
        co_return;
    }
    while (!loading->isDone()) {
        // Rescales so that the held progress fills the bar: 0.45 shows as 0.5 and 0.9 as 1.
        if (filler) filler->SetValue(std::clamp(loading->progress() / k_ReadyProgress, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
    if (holder) holder->SetActive(false);
}
