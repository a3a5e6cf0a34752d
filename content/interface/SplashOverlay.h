#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {
class Scene;
}
namespace engine::ui {
class Canvas;
class Image;
}  // namespace engine::ui

namespace content {

// The studio's logo, painted once per run: the studio's name in white over a gold bar, on clear pixels.
class StudioLogo {
public:
    StudioLogo();
    const engine::Texture& texture() const { return *m_Texture; }

private:
    std::unique_ptr<engine::Texture> m_Texture;
};

struct SplashOverlay {
    engine::ui::Canvas& canvas;
    engine::ui::Image& background;
    engine::ui::Image& logo;
};

// The splash art on a canvas above every other: a dark background over the whole screen and the studio logo
// at its centre. Neither takes presses, so nothing beneath waits for the splash to go.
SplashOverlay BuildSplashOverlay(engine::Scene& scene);

}  // namespace content
