/*
 * Paints the studio's logo into a texture and builds the canvas that shows it over a dark
 * background. The texture belongs to StudioLogo, which is looked up among the engine's services
 * when the overlay is built, so the logo has to be registered before that for the image to get its
 * sprite. The caller gets references to the canvas and both images, which live in the scene.
 */
#include "content/interface/SplashOverlay.h"

#include "boot/SplashScreenManager.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/text/TextPainter.h"

namespace content {

namespace {
constexpr int kLogoWidth = 1024;
constexpr int kLogoHeight = 320;
constexpr int kBarHeight = 14;
constexpr glm::vec4 kBackground{0.05f, 0.07f, 0.12f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.78f, 0.22f, 1.0f};
constexpr int kAboveEverything = 200;
}  // namespace

StudioLogo::StudioLogo()
    : m_Texture(std::make_unique<engine::Texture>("Studio Logo", kLogoWidth, kLogoHeight)) {
    // Painted when first drawn, over the clear pixels a texture starts with: a headless run never pays for
    // the font or the lettering.
    m_Texture->PaintWhenFirstUsed([](engine::Texture& texture) {
        // The bar runs under the name, a fifth of the way up.
        const int barBottom = kLogoHeight / 5;
        // With a height of 320 the bar fills rows 64 to 77; with a width of 1024 it fills columns
        // 170 to 852, since the integer divisions round down.
        for (int y = barBottom; y < barBottom + kBarHeight; ++y) {
            for (int x = kLogoWidth / 6; x < kLogoWidth * 5 / 6; ++x)
                texture.SetPixel(x, y, kGold);
        }
        // The margin is 320 / 4 = 80 pixels, just more than the 78 the bar reaches up to.
        const engine::ui::Font* font = engine::Engine::Get().ui().fonts().Default();
        engine::ui::PaintText(
            texture, font, "VELMORA GAMES",
            {.ink = glm::vec4(1.0f), .bold = true, .margin = kLogoHeight / 4, .largestSize = 120});
    });
}

SplashOverlay BuildSplashOverlay(engine::Scene& scene) {
    engine::ui::Canvas& canvas =
        engine::ui::MakeCanvas(scene, "Splash Canvas", {1920.0f, 1080.0f}, 0.5f, kAboveEverything);
    // Both images take their names from SplashScreenManager's constants, so a rename there carries
    // over to here.
    engine::ui::Image& background =
        engine::ui::MakeImage(canvas.transform(), boot::SplashScreenManager::kBackgroundName, kBackground);
    static_cast<engine::ui::RectTransform&>(background.transform()).StretchToParent();
    background.SetRaycastTarget(false);
    // 921.6 by 288 units, the same factor on both sides, so the lettering keeps its proportions.
    engine::ui::Image& logo =
        engine::ui::MakeImage(background.transform(), boot::SplashScreenManager::kLogoName, glm::vec4(1.0f),
                              {kLogoWidth * 0.9f, kLogoHeight * 0.9f});
    if (const auto* art = engine::Engine::Get().services().Get<StudioLogo>())
        logo.SetSprite(engine::ui::Sprite::Whole(art->texture()));
    logo.SetRaycastTarget(false);
    return {canvas, background, logo};
}

}  // namespace content
