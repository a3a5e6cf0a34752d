#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine::ui {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine::ui

namespace VelmoraSDKSlim {

// The strip behind the banner: it fills the bottom of the screen to the banner's height while a banner
// shows (the adaptive banner can be narrower than the screen), and follows orientation and resolution
// changes. It sits on a canvas of screen pixels, so its height is the banner's height in pixels.
class AdsBannerBgPanel : public engine::Component {
public:
    // Raised whenever the panel shows, hides or changes size.
    static inline engine::Event<AdsBannerBgPanel&> StateUpdatedListeners;

    // Scene data; found among the children and parents when empty.
    engine::Ref<engine::ui::Image> BannerBgPanelImage;
    engine::Ref<engine::ui::RectTransform> m_RectTransform;
    engine::Ref<engine::ui::Canvas> m_AdsCanvas;

    void OnBannerShown(const std::string& i_PlacementId);
    void OnBannerHidden(const std::string& i_PlacementId);
    void UpdateBannerBgPanelImage() {}
    void onFirebaseRemotConfigUpdated(bool /*i_Success*/) {}

    bool IsBannerShown() const { return m_IsBannerShown; }
    // The panel's height in the units of the main canvas (the first canvas of the scene); 0 while hidden.
    float MainHeight() { return GetHeight(); }
    float GetHeight() { return GetHeight(m_MainCanvas()); }
    float GetHeight(const engine::ui::Canvas* i_MainCanvas) const;
    engine::ui::Canvas* m_MainCanvas();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnBannerShownEvent() { OnBannerShown("None"); }
    void OnBannerHiddenEvent() { OnBannerHidden("None"); }

    engine::Ref<engine::ui::Canvas> m_MainCanvasCache;
    int m_OldWidth = 0;
    int m_Oldheight = 0;
    bool m_IsBannerShown = false;
    float m_DPI = 0.0f;
    int m_ScreenHeight = 0;
};

}  // namespace VelmoraSDKSlim
