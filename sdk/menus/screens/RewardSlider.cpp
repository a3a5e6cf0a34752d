/*
 * Swings a slider's value back and forth while enabled and turns the place where it stands into a
 * multiplier. Update writes the value each frame, and RewardValue reads it back from the slider
 * itself, so the multiplier follows the needle on screen.
 */
#include "sdk/menus/screens/RewardSlider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"

void RewardSlider::Start() {
    InitSlider();
}

void RewardSlider::InitSlider() {
    // Stops at the shorter of the two lists, so a spare label keeps its scene text.
    const std::size_t labels = std::min(txtRewardMultiplier.size(), rewardMultiplier.size());
    for (std::size_t i = 0; i < labels; ++i) {
        if (txtRewardMultiplier[i])
            txtRewardMultiplier[i]->SetText("X" + std::to_string(rewardMultiplier[i]));
    }
}

void RewardSlider::Update() {
    if (!sliderState || !slider) return;
    const double t = engine::Engine::Get().time().time();
    // The absolute sine keeps the value between 0 and 5; at t = 0.25 it is |sin 0.5| * 5, about
    // 2.4, which RewardValue truncates to position 2.
    slider->SetValue(static_cast<float>(std::abs(std::sin(k_SwingSpeed * t))) * k_SwingRange);
}

void RewardSlider::SetEnableState(bool i_State) {
    sliderState = i_State;
    if (slider) slider->gameObject().SetActive(i_State);
}

int RewardSlider::RewardValue() const {
    if (rewardMultiplier.empty()) {
        engine::Engine::Get().log().Error("RewardSlider on '" + gameObject().name() +
                                          "' has no multipliers; the reward is not multiplied");
        return 1;
    }
    const int position = slider ? static_cast<int>(std::trunc(slider->value())) : 0;
    // A needle past the table (a slider range longer than the table) takes the last multiplier.
    const int last = static_cast<int>(rewardMultiplier.size()) - 1;
    // With five multipliers, a value of 5.0 gives position 5, clamped to index 4.
    return rewardMultiplier[static_cast<std::size_t>(std::clamp(position, 0, last))];
}
