#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/video/VideoPlayer.h"
#include "sdk/core/singleton/Singleton.h"

class MoreGame;

// The more-games panel: a row of tiles, each holding one app of the service's more-games cache, whose
// videos play one after another on a shared surface. Shown on every n-th request made online while a tile
// holds an app; tiles that were watched ask for new apps when it closes.
class MG_Manager : public VelmoraSDKSlim::Singleton<MG_Manager> {
public:
    // Scene data.
    engine::Ref<engine::ui::RawImage> rawImage;
    engine::Ref<engine::video::VideoPlayer> videoPlayer;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::ui::Image> imgLoading;
    engine::Ref<engine::ui::Slider> loadingBar;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    int adsLimit = 3;
    engine::Ref<engine::Transform> adsPanel;
    // The object template a tile is made from (a registered resource path).
    std::string moreGameReff;
    std::vector<engine::Ref<MoreGame>> moreGames;
    int moreGameMinimumLevel = 1;

    bool iscashed = false;
    int currentLevel = 0;
    int preIndex = 0;
    bool isInitBefore = false;

    // Makes the tiles the first time; later, tiles that were watched start over.
    void InitMG_Ads();
    void Show_MoreGameAd();
    // A tile's button.
    void SelectAd(int index);
    // The video of tile `index` ended: the next tile plays.
    void NextAD(int index);
    // The install button.
    void OpenUrl();
    // The close button.
    void CloseAd();

    // The selected tile's icon on the loading image, kept alive while it shows.
    void ShowLoadingIcon(const std::shared_ptr<const engine::Texture>& icon);

private:
    MoreGame* Tile(int index) const;
    std::shared_ptr<const engine::Texture> m_LoadingIcon;
};
