#pragma once

#include "engine/core/Component.h"

// On a step's own button: pressing it removes the button and moves the guide on.
class ButtonGuide : public engine::Component {
public:
    void NextStep();
};
