#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/storage/interaction/IReceiver.h"

// A chain of small tasks driven by taps on interactive objects: each tap shows the next task's object.
class MiniTaskSystem : public engine::Component, public IReceiver {
public:
    int completedTask = 0;
    // One more object than the chain takes taps.
    std::vector<engine::Ref<engine::GameObject>> task;

    void Receiver(engine::GameObject& interactive) override;
    void PreReceiver(engine::GameObject& interactive, bool state) override;
};
