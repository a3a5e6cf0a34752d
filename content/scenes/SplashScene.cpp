#include "content/scenes/SplashScene.h"

#include "boot/Splash.h"
#include "content/interface/SplashOverlay.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilders.h"
#include "sdk/menus/screens/builders/MenuStyle.h"
#include "sdk/menus/screens/builders/ScreenBuilders.h"

namespace content {

namespace {
// Over the splash art once the game scene starts loading.
constexpr int kAboveTheSplash = 300;
}  // namespace

void BuildSplashScene(engine::Scene& scene) {
    BuildSplashOverlay(scene);
    engine::ui::Canvas& canvas = engine::ui::MakeCanvas(
        scene, "Loading Canvas", menu_style::k_ReferenceResolution, 1.0f, kAboveTheSplash);
    Screen_Loading& loading = BuildLoadingScreen(canvas.transform());
    scene.CreateGameObject("Splash").AddComponent<boot::Splash>().loading = &loading;
}

}  // namespace content
