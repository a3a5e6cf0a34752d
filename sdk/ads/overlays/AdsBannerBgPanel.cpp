/*
 * Sizes and shows a background image behind the banner, following the shown and hidden events of
 * the ads manager. Update repeats the sizing when the screen changes, and GetHeight converts the
 * panel's height for layouts on another canvas. Listeners of StateUpdatedListeners hear of each
 * show, hide and resize.
 */
#include "sdk/ads/overlays/AdsBannerBgPanel.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/BannerHeight.h"

namespace VelmoraSDKSlim {

void AdsBannerBgPanel::Awake() {
    if (!BannerBgPanelImage)
        BannerBgPanelImage = gameObject().GetComponentInChildren<engine::ui::Image>(true);
    // References that are already set are kept. The cast is unchecked and relies on the image's
    // transform being a RectTransform.
    if (!m_RectTransform && BannerBgPanelImage) {
        m_RectTransform = static_cast<engine::ui::RectTransform*>(&BannerBgPanelImage->transform());
    }
    if (!m_AdsCanvas) m_AdsCanvas = gameObject().GetComponentInParent<engine::ui::Canvas>(true);
    if (engine::ui::Image* image = BannerBgPanelImage.Get()) image->SetEnabled(false);
}

// The panel follows the banner the ads manager reports; nothing else shows or hides it.
void AdsBannerBgPanel::OnEnable() {
    AdsManagerBase::OnBannerShown += engine::Bind(this, &AdsBannerBgPanel::OnBannerShownEvent);
    AdsManagerBase::OnBannerHidden += engine::Bind(this, &AdsBannerBgPanel::OnBannerHiddenEvent);
}

void AdsBannerBgPanel::OnDisable() {
    AdsManagerBase::OnBannerShown -= engine::Bind(this, &AdsBannerBgPanel::OnBannerShownEvent);
    AdsManagerBase::OnBannerHidden -= engine::Bind(this, &AdsBannerBgPanel::OnBannerHiddenEvent);
}

void AdsBannerBgPanel::OnBannerShown(const std::string& /*i_PlacementId*/) {
    m_IsBannerShown = true;
    if (engine::ui::Image* image = BannerBgPanelImage.Get()) image->SetEnabled(true);
    const engine::Screen& screen = engine::Engine::Get().screen();
    m_DPI = screen.dpi();
    m_ScreenHeight = screen.height();
    if (engine::ui::RectTransform* rect = m_RectTransform.Get()) {
        const float scale = m_AdsCanvas ? m_AdsCanvas->scaleFactor() : 1.0f;
        const float height = static_cast<float>(BannerHeightPixels(m_DPI, m_ScreenHeight));
        // The banner height is in pixels, the size delta in canvas units: 150 px at scale factor 2
        // becomes 75. A scale of zero or less would break the division, so the pixel height is
        // then used as it is. The width stays.
        rect->SetSizeDelta({rect->sizeDelta().x, scale > 0.0f ? height / scale : height});
    }
    // Raised last, so listeners already see the new flag and size.
    StateUpdatedListeners.Raise(*this);
}

void AdsBannerBgPanel::OnBannerHidden(const std::string& /*i_PlacementId*/) {
    m_IsBannerShown = false;
    if (engine::ui::Image* image = BannerBgPanelImage.Get()) image->SetEnabled(false);
    StateUpdatedListeners.Raise(*this);
}

void AdsBannerBgPanel::Update() {
    // Orientation and resolution changes resize the banner, so the panel follows.
    const engine::Screen& screen = engine::Engine::Get().screen();
    if (screen.width() == m_OldWidth && screen.height() == m_Oldheight) return;
    m_OldWidth = screen.width();
    m_Oldheight = screen.height();
    // The placement argument is unused there, so "None" has no effect; the call measures again and
    // notifies listeners.
    if (m_IsBannerShown) OnBannerShown("None");
}

engine::ui::Canvas* AdsBannerBgPanel::m_MainCanvas() {
    // Searched for again only when the cached reference is empty.
    if (!m_MainCanvasCache)
        m_MainCanvasCache = engine::Engine::Get().scenes().FindObjectOfType<engine::ui::Canvas>();
    return m_MainCanvasCache.Get();
}

// Returns 0 while no banner shows or a needed object is missing, so layouts reserve no space.
// Otherwise it scales by the ratio of canvas heights: a 100-unit panel on a 1280-unit ads canvas
// takes 1920 / 1280 * 100 = 150 units on a 1920-unit main canvas.
float AdsBannerBgPanel::GetHeight(const engine::ui::Canvas* i_MainCanvas) const {
    const engine::ui::Canvas* adsCanvas = m_AdsCanvas.Get();
    const engine::ui::RectTransform* rect = m_RectTransform.Get();
    if (i_MainCanvas == nullptr || adsCanvas == nullptr || rect == nullptr ||
        !gameObject().activeInHierarchy() || !m_IsBannerShown) {
        return 0.0f;
    }
    const engine::ui::RectTransform* main = i_MainCanvas->rectTransform();
    const engine::ui::RectTransform* ads = adsCanvas->rectTransform();
    if (main == nullptr || ads == nullptr || ads->rect().height <= 0.0f) return 0.0f;
    return main->rect().height / ads->rect().height * rect->rect().height;
}

}  // namespace VelmoraSDKSlim
