#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace VelmoraSDKSlim {

// The dummy interstitial and rewarded screens of a tester's build with dummy ads: each opens when the
// network reports its kind of ad opened, and its buttons close it through the network's simulated outcomes
// (the interstitial shown and closed; the rewarded video closed or failed). Off unless dummy ads are on.
class AdsScreensDummy : public engine::Component {
public:
    // Scene data; a missing button is skipped.
    engine::Ref<engine::GameObject> InterstitialScreen;
    engine::Ref<engine::GameObject> RewardVideoScreen;
    engine::Ref<engine::ui::Button> InterstitialScreenCloseButton;
    engine::Ref<engine::ui::Button> RewardVideoScreenCloseButton;
    engine::Ref<engine::ui::Button> RewardVideoScreenFailButton;
    bool m_IsAdsScreensDummyEnabledEditor = false;

    bool m_IsAdsScreensDummyEnabled() const;
    bool IsRegistered() const { return m_IsRegistered; }

    void OnInterstitialOpened(const std::string& i_Placement);
    void OnRewardVideoOpened(const std::string& i_Placement);
    void interstitialClosedButtonClick();
    void rewardVideoClosedButtonClick();
    void rewardVideoClosedFailClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Register();
    void Unregister();
    void OnUseDummyAdsChanged(bool i_IsDummyAds);
    static void SetShown(engine::Ref<engine::GameObject>& screen, bool shown);

    bool m_OriginalUseDummyAdsOnDeviceValue = false;
    bool m_IsRegistered = false;
    unsigned long long m_InterstitialOpenToken = 0;
    unsigned long long m_RewardVideoOpenToken = 0;
};

}  // namespace VelmoraSDKSlim
