#include "content/interface/FadeImage.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "game/common/FadeSystem.h"

namespace content {

namespace {
// Above the HUD and the menus, below the debug overlays.
constexpr int kFadeSortingOrder = 50;
}  // namespace

void BuildFadeImage(engine::Scene& scene) {
    engine::ui::Canvas& canvas =
        engine::ui::MakeCanvas(scene, "Fade Canvas", {1920.0f, 1080.0f}, 0.5f, kFadeSortingOrder);
    engine::ui::Image& image = engine::ui::MakeImage(canvas.transform(), "imgFade", glm::vec4(0, 0, 0, 1));
    static_cast<engine::ui::RectTransform&>(image.transform()).StretchToParent();
    // A fade follows every show and hide of the player; it must not swallow the taps meant for the game.
    image.SetRaycastTarget(false);
    image.SetEnabled(false);
    canvas.gameObject().AddComponent<FadeSystem>().imgFade = image;
}

}  // namespace content
