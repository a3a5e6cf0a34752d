#pragma once

namespace engine {
class Scene;
}

namespace content {

// The screen fade: a canvas above every other interface with the full-screen black image "imgFade" (off
// until a fade runs) and the FadeSystem that tweens it.
void BuildFadeImage(engine::Scene& scene);

}  // namespace content
