#pragma once

namespace engine {
class GameObject;
}

// What an interactive object forwards to: the tap (`Receiver`) and the pointer moving on or off it
// (`PreReceiver`); `interactive` is the interactive object itself.
class IReceiver {
public:
    virtual ~IReceiver() = default;
    virtual void Receiver(engine::GameObject& interactive) = 0;
    virtual void PreReceiver(engine::GameObject& interactive, bool state) = 0;
};
