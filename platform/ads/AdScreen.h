#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace platform::ads {

class AdClient;

// The ad client's part of the screen: it moves the client's clock on every frame and draws what the client
// shows above everything else: the banner as a strip at the bottom, and a shown full-screen ad as a test-ad
// card with its kind and ad unit id, a countdown and then a close button ("Test Ad Close Button") that closes
// it when tapped. A rewarded video shows its progress and can be closed at any time, paying only at its end.
// Headless runs lay the same elements out, so taps reach them the same way. While a full-screen ad shows,
// the game beneath it is held: its time stands still and the keys are blocked.
class AdScreen : public engine::Component {
public:
    static constexpr int kSortingOrder = 1000;  // above every game and menu canvas
    static constexpr const char* kCloseButtonName = "Test Ad Close Button";
    static constexpr const char* kBannerName = "Test Ad Banner";
    static constexpr const char* kFullScreenName = "Test Ad Full Screen";

    // Banner height in screen pixels while one shows, else 0.
    float BannerHeightPixels() const { return m_BannerHeightPixels; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // The application's pause and focus reach the client's app-state notifier.
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void Build();
    void ShowBanner(AdClient& client);
    void ShowFullScreen(AdClient& client);
    void HoldGameUnderAd(bool covered);
    void OnCloseTapped();

    engine::ui::Canvas* m_Canvas = nullptr;
    engine::ui::RectTransform* m_Banner = nullptr;
    engine::ui::Text* m_BannerLabel = nullptr;
    engine::ui::RectTransform* m_FullScreen = nullptr;
    engine::ui::Text* m_Kind = nullptr;
    engine::ui::Text* m_AdUnit = nullptr;
    engine::ui::Text* m_Countdown = nullptr;
    engine::ui::Image* m_Progress = nullptr;
    engine::ui::Button* m_Close = nullptr;
    // What the labels show now, so they are only rewritten when it changes.
    const void* m_ShownBanner = nullptr;
    int m_ShownSecond = -1;
    std::string m_ShownAdUnit;
    float m_BannerHeightPixels = 0.0f;
    // The game's time scale from before the full-screen ad that stopped it.
    std::optional<double> m_TimeScaleBeforeAd;
};

}  // namespace platform::ads
