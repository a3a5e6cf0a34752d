#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace VelmoraSDKSlim {

// The countdown shown before every interstitial: "3", "2", "1" for half a second each, the ad asked for as
// "1" ends, then "0" for a moment behind it before the preview closes. It counts in real time, so it runs
// while the game is paused or slowed; a second request restarts it with the new callbacks.
class AdsInterstitialPreview : public engine::Component {
public:
    using Action = std::function<void()>;
    static constexpr const char* k_RootName = "Root";
    static constexpr const char* k_CountName = "Count";

    // Scene data.
    bool IsEnabled = true;
    int StepCount = 3;
    float DelayPerStep = 0.5f;
    engine::Ref<engine::GameObject> Root;
    engine::Ref<engine::ui::Text> CountText;

    void Show() { Show({}, {}); }
    void Show(Action i_ShowAdCallback, Action i_CloseCallback = {});
    void Close();
    // Finds Root and CountText among the descendants by name, inactive ones included.
    void SetRefs();

    bool IsShowing() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Coroutine Countdown();
    void SetLabel(int step);
    void Hide();

    Action m_ShowAdCallback;
    Action m_CloseCallback;
};

}  // namespace VelmoraSDKSlim
