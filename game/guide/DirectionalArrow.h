#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A path arrow: while a path is set it stays shown and turns about the vertical axis to point at the next
// point of the way (a street corner, then the target), every frame.
class DirectionalArrow : public engine::Component {
public:
    // An arrow watched from low behind it (the chase camera's) reads as a sliver when it points ahead or
    // back. With a viewer set, it turns in a plane tipped up by `tiltDegrees` towards the viewer, like a
    // compass card held up: ahead points up the screen, back points down it, left and right stay level.
    engine::Ref<engine::Transform> viewer;
    float tiltDegrees = 0.0f;

    // Shows or hides the arrow.
    void ArrowState(bool state);

protected:
    void LateUpdate() override;
};
