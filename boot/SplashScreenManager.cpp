#include "boot/SplashScreenManager.h"

#include "engine/loop/Engine.h"
#include "engine/tween/InterfaceTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"

namespace boot {

namespace {
constexpr double kStartCallbackSeconds = 0.025;

glm::vec4 Transparent(const engine::ui::Image& image) {
    glm::vec4 color = image.color();
    color.a = 0.0f;
    return color;
}
}  // namespace

void SplashScreenManager::OnAwakeEvent() {
    Singleton::OnAwakeEvent();
    initRefs();
    if (ShowSplash) showSplash();
}

void SplashScreenManager::OnDestroy() {
    // The sequence's callbacks reach this manager; it does not outlive it.
    m_Completed = true;
    m_Sequence.Kill();
}

void SplashScreenManager::initRefs() {
    if (!m_SplashCanvas) m_SplashCanvas = gameObject().GetComponentInChildren<engine::ui::Canvas>(true);
    if (!m_SplashBackground)
        m_SplashBackground = engine::ui::FindDeepChild<engine::ui::Image>(transform(), kBackgroundName);
    if (!m_SplashLogo) m_SplashLogo = engine::ui::FindDeepChild<engine::ui::Image>(transform(), kLogoName);
}

void SplashScreenManager::showSplash() {
    IsFinished = false;
    m_Completed = false;
    if (m_SplashBackground) m_SplashBackground->gameObject().SetActive(true);

    engine::TweenSystem& tweens = engine::Engine::Get().tweens();
    m_Sequence = tweens.Sequence();
    m_Sequence.InsertCallback(kStartCallbackSeconds, [this] { OnSplashScreenShownStart.Raise(); });
    m_Sequence.AppendInterval(LogoFadeDelay);
    // A missing picture leaves its fade out; the timeline keeps its other slots.
    if (engine::ui::Image* logo = m_SplashLogo.Get())
        m_Sequence.Append(engine::DOColor(tweens, *logo, Transparent(*logo), LogoFadeDuration));
    m_Sequence.AppendInterval(BackgroundFadeDelay);
    if (engine::ui::Image* background = m_SplashBackground.Get())
        m_Sequence.Append(
            engine::DOColor(tweens, *background, Transparent(*background), BackgroundFadeDuration));
    const double halfway =
        LogoFadeDelay + LogoFadeDuration + BackgroundFadeDelay + BackgroundFadeDuration * 0.5;
    m_Sequence.InsertCallback(halfway, [this] { setIsFinished(); });
    m_Sequence.OnComplete([this] { onSequenceCompleted(); });
    m_Sequence.OnKill([this] { onSequenceCompleted(); });
}

void SplashScreenManager::setIsFinished() {
    IsFinished = true;
}

void SplashScreenManager::onSequenceCompleted() {
    // Completing also kills the sequence; the overlay goes and the callback is raised once.
    if (m_Completed) return;
    m_Completed = true;
    // Killed before its midpoint, the splash is still over: nothing covers the game any more.
    IsFinished = true;
    if (m_SplashCanvas) m_SplashCanvas->gameObject().SetActive(false);
    OnSplashScreenShownFinished.Raise();
}

void SplashScreenManager::KillSplash() {
    m_Sequence.Kill();
}

}  // namespace boot
