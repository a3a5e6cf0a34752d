#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tween/TweenHandle.h"
#include "sdk/core/singleton/Singleton.h"

namespace engine::ui {
class Canvas;
class Image;
}  // namespace engine::ui

namespace boot {

// The studio splash over the starting game: the logo stays a moment, fades, then the background fades and
// the overlay goes, while the managers start underneath. It plays when the managers root is created.
class SplashScreenManager : public VelmoraSDKSlim::Singleton<SplashScreenManager> {
public:
    static constexpr const char* kBackgroundName = "SplashBackground";
    static constexpr const char* kLogoName = "SplashLogo";

    engine::Event<> OnSplashScreenShownStart;
    // Raised once when the sequence ends or is killed.
    engine::Event<> OnSplashScreenShownFinished;
    // Scene data: play the sequence.
    bool ShowSplash = false;
    // False while the splash covers the screen.
    bool IsFinished = true;
    float LogoFadeDuration = 1.75f;
    float LogoFadeDelay = 1.0f;
    float BackgroundFadeDuration = 1.25f;
    float BackgroundFadeDelay = 0.0f;
    // When empty: the first canvas inside this object, and the descendants of those names.
    engine::Ref<engine::ui::Canvas> m_SplashCanvas;
    engine::Ref<engine::ui::Image> m_SplashBackground;
    engine::Ref<engine::ui::Image> m_SplashLogo;

    void showSplash();
    void onSequenceCompleted();
    void setIsFinished();
    void initRefs();
    // Stops the sequence where it is; the overlay goes as at its end.
    void KillSplash();

protected:
    void OnAwakeEvent() override;
    void OnDestroy() override;

private:
    engine::SequenceHandle m_Sequence;
    bool m_Completed = false;
};

}  // namespace boot
