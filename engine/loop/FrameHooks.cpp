/*
 * Keeps every phase's callbacks in one vector that Add appends to and Run filters.
 */
#include "engine/loop/FrameHooks.h"

#include <algorithm>

namespace engine {

FrameHooks::HookId FrameHooks::Add(FramePhase phase, std::function<void()> hook) {
    m_Hooks.push_back(Hook{m_NextId, phase, std::move(hook)});
    return m_NextId++;
}

void FrameHooks::Remove(HookId id) {
    // Ids are never reused, so an unknown or already removed id erases nothing.
    std::erase_if(m_Hooks, [id](const Hook& hook) { return hook.id == id; });
}

bool FrameHooks::Run(FramePhase phase) const {
    bool ran = false;
    for (const Hook& hook : m_Hooks) {
        if (hook.phase != phase) continue;
        hook.run();
        ran = true;
    }
    return ran;
}

}  // namespace engine
