#pragma once

#include "engine/core/Component.h"

// The open-ended goal after the tutorial's loop: the task list reads "Earn Money $5000". It never advances.
class EarnMoneyGuide : public engine::Component {
protected:
    void Start() override;
};
