/*
 * Waits in a coroutine, then hands the scene load to the loading view, or to the scene system when
 * no view is set.
 */
#include "boot/Splash.h"

#include "engine/loop/Engine.h"
#include "sdk/menus/screens/Screen_Loading.h"

namespace boot {

void Splash::Start() {
    StartCoroutine(LoadGame());
}

engine::Coroutine Splash::LoadGame() {
    co_await engine::WaitForSeconds(kWaitSeconds);
    if (Screen_Loading* view = loading.Get()) {
        view->LoadLevel(kGameSceneIndex);
    } else {
        engine::Engine::Get().scenes().LoadScene(kGameSceneIndex);
    }
}

}  // namespace boot
