#pragma once

#include "engine/core/Component.h"

// A path arrow: while a path is set it stays shown and turns about the vertical axis to point at the
// target, every frame.
class DirectionalArrow : public engine::Component {
public:
    // Shows or hides the arrow.
    void ArrowState(bool state);

protected:
    void LateUpdate() override;
};
