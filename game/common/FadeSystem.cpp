/*
 * Tweens the colour of one full-screen image between clear and opaque black. Each fade begins with
 * BeginFade, which stops the tweens on the image and enables it, and ends with a callback that
 * disables it again.
 */
#include "game/common/FadeSystem.h"

#include "engine/loop/Engine.h"
#include "engine/tween/InterfaceTweens.h"
#include "engine/ui/Image.h"

namespace {
constexpr glm::vec4 kOpaqueBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kClearBlack{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace

bool FadeSystem::BeginFade() {
    if (!imgFade) {
        engine::Engine::Get().log().Error("FadeSystem on '" + gameObject().name() + "' has no fade image");
        return false;
    }
    engine::Engine::Get().tweens().KillTarget(*imgFade);
    imgFade->SetEnabled(true);
    return true;
}

void FadeSystem::FadeOut(int timer) {
    if (!BeginFade()) return;
    // Set at once, so the screen is covered from the start; FadeInFadeOut instead darkens from the
    // colour the image has.
    imgFade->SetColor(kOpaqueBlack);
    // The callback holds its own reference and tests it, since the image may be gone when the
    // tween ends.
    engine::Ref<engine::ui::Image> image = imgFade;
    engine::DOColor(engine::Engine::Get().tweens(), *imgFade, kClearBlack, timer).OnComplete([image] {
        if (image) image->SetEnabled(false);
    });
}

void FadeSystem::FadeInFadeOut(int timer) {
    FadeInFadeOut(timer, timer);
}

void FadeSystem::FadeInFadeOut(int inTimer, int outTimer) {
    if (!BeginFade()) return;
    engine::TweenSystem& tweens = engine::Engine::Get().tweens();
    engine::Ref<engine::ui::Image> image = imgFade;
    // SetTarget ties the whole sequence to the image; KillTarget in BeginFade relies on that to
    // stop it.
    tweens.Sequence()
        .Append(engine::DOColor(tweens, *imgFade, kOpaqueBlack, inTimer))
        .Append(engine::DOColor(tweens, *imgFade, kClearBlack, outTimer))
        .SetTarget(*imgFade)
        .OnComplete([image] {
            if (image) image->SetEnabled(false);
        });
}
