#pragma once

#include "engine/core/Component.h"

// A step that moves the guide on by itself `delay` seconds after it is shown.
class AutoNextStep : public engine::Component {
public:
    float delay = 0.0f;

    void NextStep();

protected:
    void OnEnable() override;
};
