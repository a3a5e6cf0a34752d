#include "game/guide/tasks/MiniTaskSystem.h"

void MiniTaskSystem::Receiver(engine::GameObject& /*interactive*/) {
    ++completedTask;
    // A tap past the end of the chain has no task to show.
    if (completedTask < static_cast<int>(task.size()) && task[completedTask])
        task[completedTask]->SetActive(true);
}

void MiniTaskSystem::PreReceiver(engine::GameObject& /*interactive*/, bool /*state*/) {}
