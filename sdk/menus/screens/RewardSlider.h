#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// A needle swinging across a row of reward multipliers; the claim takes the one under the needle.
class RewardSlider : public engine::Component {
public:
    static constexpr double k_SwingSpeed = 2.0;
    static constexpr float k_SwingRange = 5.0f;

    // Scene data.
    engine::Ref<engine::ui::Slider> slider;
    // The multiplier of each whole slider position; the needle reaches the last position only at the very
    // end of its swing.
    std::vector<int> rewardMultiplier;
    // One label per multiplier.
    std::vector<engine::Ref<engine::ui::Text>> txtRewardMultiplier;
    // The needle moves while true.
    bool sliderState = false;

    void InitSlider();
    void SetSliderState(bool i_State) { sliderState = i_State; }
    // Shows the slider and moves its needle, or hides and stops it.
    void SetEnableState(bool i_State);
    // The multiplier under the needle; 1 when the table has none.
    int RewardValue() const;

protected:
    void Start() override;
    void Update() override;
};
