#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}

// The "video ready" badge of a rewarded button: shown exactly while a rewarded video is loaded, checked
// every 5 seconds.
class RewardBtn : public engine::Component {
public:
    static constexpr double k_CheckSeconds = 5.0;

    engine::Ref<engine::ui::Image> btnReward;

    void BtnStatus();

protected:
    void Start() override;
};
