#pragma once

namespace engine {
class Transform;
}

// A target of the look ray: pointed at (true) or no longer (false), and tapped. The tap passes no object
// (`obj` is always null) and keeps the parameter for receivers that may want one.
class IInteraction {
public:
    virtual ~IInteraction() = default;
    virtual void PreInteraction(bool state) = 0;
    virtual void Interact(engine::Transform* obj) = 0;
};
