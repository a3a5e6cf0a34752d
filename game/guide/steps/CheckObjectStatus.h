#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A step that waits, from `startDelay` seconds after it starts, until an object's own active flag is
// `status`.
class CheckObjectStatus : public engine::Component {
public:
    engine::Ref<engine::Transform> obj;
    bool status = false;
    float startDelay = 0.0f;
    bool canStart = false;

    void LetsStart();

protected:
    void Start() override;
    void Update() override;
};
