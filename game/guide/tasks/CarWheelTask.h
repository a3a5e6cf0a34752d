#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A step that has four wheels put on one after the other: the current wheel's holder is shown, a wheel
// counts once its object is hidden, and after the fourth the stand goes and the guide moves on.
class CarWheelTask : public engine::Component {
public:
    static constexpr int kWheels = 4;

    int activeWheel = 0;
    std::array<engine::Ref<engine::GameObject>, kWheels> wheel;
    engine::Ref<engine::GameObject> bottomStand;

protected:
    void Update() override;
};
