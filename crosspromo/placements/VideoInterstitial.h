#pragma once

#include <optional>
#include <string>

#include "crosspromo/service/Ad_Details_Loaded.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "sdk/ads/crosspromotion/CrossPromotionHooks.h"
#include "sdk/core/singleton/Singleton.h"

namespace VelmoraSDKSlim {

// The full-screen promo video that stands in for a network interstitial the ads manager has not got ready.
// It keeps the next one prepared: the service downloads a video of the rotation's next app into the data
// folder, and the player prepares it behind the hidden overlay. Shown, it silences the game, plays the
// video with its progress, then offers the end panel with install and close. The first request of a run
// shows nothing: it only arms the next ones.
class VideoInterstitial : public Singleton<VideoInterstitial>, public IVideoInterstitial {
public:
    static constexpr double k_FirstCacheDelaySeconds = 10.0;
    static constexpr double k_RetryDelaySeconds = 5.0;

    // Scene data.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::video::VideoPlayer> videoPlayer;
    engine::Ref<engine::GameObject> popUp;
    engine::Ref<engine::ui::RawImage> viewScreen;
    engine::Ref<engine::ui::Slider> loadingBar;
    engine::Ref<engine::ui::Image> imgLoading;
    engine::Ref<engine::ui::Image> imgAD;
    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::ui::Text> txtTitle;

    std::string screenName;
    std::optional<kiv::Ad_Details_Loaded> ad_;
    bool isShowFstTime = false;

    // Asks the service for the next interstitial of the rotation.
    void CasheVideoInterstitial();
    void OnAdCashed(kiv::Ad_Details_Loaded ad);
    void InitVideoInterstitial(std::optional<kiv::Ad_Details_Loaded> ad);
    void ShowVideoInterstitial() override;
    // The end panel's install button.
    void OpenLink();
    // The end panel's close button.
    void CloseAd();
    void onOpenStoreLinkGenerated(const std::string& link);
    void OnLoopPointReached(engine::video::VideoPlayer& player);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Coroutine PlayVideo();
    engine::Coroutine Progress();
    void StopListeningForTheEnd();
};

}  // namespace VelmoraSDKSlim
