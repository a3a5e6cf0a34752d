#pragma once

#include <optional>
#include <string>

#include "crosspromo/service/Ad_Details_Loaded.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"

class KIV_Ads;

namespace VelmoraSDKSlim {

// A native video tile inside a menu: the next app of the service's rotation, its video streamed from the
// content server. The tile stays hidden until the video is ready; tapped, it opens the app's store page and
// moves on to the next app.
class SetNativeAd : public engine::Component {
public:
    static constexpr double k_ShowDelaySeconds = 0.5;

    std::string screenName;
    engine::Ref<KIV_Ads> kiv_Ads;
    std::optional<kiv::Ad_Details_Loaded> ad_;
    // Scene data.
    engine::Ref<engine::video::VideoPlayer> videoPlayer;
    engine::Ref<engine::ui::Text> productLable;
    engine::Ref<engine::GameObject> adHolder;
    engine::Ref<engine::ui::RawImage> viewScreen;
    std::string productLink;

    void CacheNative_Video_Ads();
    void OnAdCached(kiv::Ad_Details_Loaded ad);
    void ShowNative_Video_Ads(std::optional<kiv::Ad_Details_Loaded> ad);
    // The tile's button.
    void OpenLink();
    void onOpenStoreLinkGenerated(const std::string& link);

protected:
    void OnEnable() override;

private:
    engine::Coroutine PrepareThenShow();
};

}  // namespace VelmoraSDKSlim
