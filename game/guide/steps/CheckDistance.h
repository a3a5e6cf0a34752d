#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A step that waits until two objects are within `distanceValue` of each other.
class CheckDistance : public engine::Component {
public:
    engine::Ref<engine::Transform> fstObject;
    engine::Ref<engine::Transform> secondObject;
    float distanceValue = 1.0f;
    // The distance of the last frame.
    float currDistance = 0.0f;
    // Also hide this component's object when the distance is reached.
    bool autoNextStep = false;

protected:
    void Update() override;
};
