#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace VelmoraSDKSlim {

// The testers' hidden panel of ad buttons. Six quick taps on a hidden target (each within 2 s of the one
// before, in real time) open it, in a debug build or when the remote switch allows it; it stays open until
// closed. Each button runs one request or simulated failure through the ads manager and its network.
class AdsDebugButtons : public engine::Component {
public:
    // Scene data.
    int ClickCounterDefault = 6;
    float AllowedLastClickDeltaTime = 2.0f;
    // The dummy-ads label and its format, "{0}" standing for "True" or "False".
    engine::Ref<engine::ui::Text> ForceDummyAds;
    std::string m_ForceDummyAdsFormat;

    int ClickCounter() const { return m_ClickCounter; }

    // Bound to buttons.
    void TryOpenTestSuiteClicked();
    void open();
    void Close();
    void ShowMediationDebugPanel();
    void ToggleForceDummyAds(engine::ui::Text* i_Text);
    void TestShowBanner();
    void TestFailBanner();
    void TestHideBanner();
    void TestDestroyBanner();
    void TestLoadInterstitial();
    void TestShowInterstitial();
    void TestFailInterstitial();
    void TestShowRewardVideo();
    void TestFailShowRewardVideo();

protected:
    // The component sits on the panel, which starts hidden; its tap target is elsewhere on the screen.
    void Awake() override;
    void OnEnable() override;

private:
    bool MayOpen() const;
    void WriteDummyAdsLabel(engine::ui::Text* i_Text) const;

    int m_ClickCounter = -1;
    double m_TimeFromLastClick = -1.0;
};

}  // namespace VelmoraSDKSlim
