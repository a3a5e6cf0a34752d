#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Outline;
}

// The base of the objects the look ray can target: their outline and the label shown while targeted.
class ObjectInteraction : public engine::Component {
public:
    // The outline drawn while the object is targeted; found on the object at its first frame when empty.
    engine::Ref<engine::Outline> ouline;
    // The label the interactions panel shows while the object is targeted.
    std::string statement;
    // Currently targeted by the look ray.
    bool isHighlighted = false;

    // Targeted (true) or not (false): the outline and the label follow.
    void InteractionState(bool state);

protected:
    void Start() override;
};
