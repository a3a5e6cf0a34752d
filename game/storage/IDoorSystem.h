#pragma once

// A storage unit's door: true opens, false closes, taking `delay` seconds.
class IDoorSystem {
public:
    virtual ~IDoorSystem() = default;
    virtual void DoorState(bool state, float delay) = 0;
};
