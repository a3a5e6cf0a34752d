#pragma once

#include "engine/core/Ref.h"
#include "sdk/core/singleton/Singleton.h"

namespace engine::ui {
class Image;
}

// Fades the whole screen through black: a full-screen black image whose alpha is tweened. A new fade
// replaces one still running, so the image is never switched off under a later fade.
class FadeSystem : public VelmoraSDKSlim::Singleton<FadeSystem> {
public:
    // Scene data: the full-screen black image, disabled while no fade runs.
    engine::Ref<engine::ui::Image> imgFade;

    // Starts black and clears over `timer` seconds.
    void FadeOut(int timer);
    // Darkens over `timer` seconds, then clears over as long.
    void FadeInFadeOut(int timer);
    void FadeInFadeOut(int inTimer, int outTimer);

private:
    // Ready to fade: image enabled, earlier fades stopped. False (logged) without an image.
    bool BeginFade();
};
