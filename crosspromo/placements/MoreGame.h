#pragma once

#include <optional>
#include <string>

#include "crosspromo/service/Ad_Details_Loaded.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

// One tile of the more-games panel: an app's icon from the service's more-games cache. Selected, it plays
// the app's video on the panel's shared surface and, at the video's end, hands over to the next tile.
class MoreGame : public engine::Component {
public:
    static constexpr double k_AskAgainSeconds = 0.05;

    int index = 0;
    bool isSelected = false;
    bool isWatched = false;
    // Scene data.
    engine::Ref<engine::ui::Image> productIcon;
    engine::Ref<engine::GameObject> select;

    engine::Ref<engine::ui::RawImage> viewScreen;
    engine::Ref<engine::video::VideoPlayer> videoPlayer;
    std::optional<kiv::Ad_Details_Loaded> ad_data;
    std::string screenName;

    // Takes the panel's shared surface and player and asks the service for a record until one comes.
    void Init();
    void ShowAd();
    void SelectAd();
    void DisableAd();
    // The panel's install button, for the selected tile.
    void OpenLink();
    // The tile's own button.
    void OnButtonPress();
    void onOpenStoreLinkGenerated(const std::string& link);
    void OnPrepareCompleted(engine::video::VideoPlayer& player);
    void NextAD(engine::video::VideoPlayer& player);

    // Lets go of the record (its icon leaves the tile).
    void DropRecord();

private:
    engine::Coroutine AskForRecord();
    engine::Coroutine Progress();
};
