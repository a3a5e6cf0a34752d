#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Guide {

// A roll-up door of a tutorial set-up: it takes the state `status` on its first frame and is then driven
// by the guide.
class Shutter : public engine::Component {
public:
    // Open (true) or closed on the first frame.
    bool status = false;
    engine::Ref<engine::Transform> shutter;
    float timer = 1.0f;
    float closeValue = 0.0f;
    float OpenValue = 0.0f;

    virtual void ShutterState(bool state, float delay);

protected:
    void Start() override;
};

}  // namespace Guide
