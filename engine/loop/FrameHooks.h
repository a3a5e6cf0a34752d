#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// The points of the frame where engine systems outside the component model (physics, tweens, interface
// events, rendering) do their work, in frame order: Input, then every fixed step's FixedStep, Tweens after
// the delayed calls, LateTweens after the late updates, InterfaceEvents, Render.
enum class FramePhase { Input, FixedStep, Tweens, LateTweens, InterfaceEvents, Render };

class FrameHooks {
public:
    using HookId = std::uint64_t;

    HookId Add(FramePhase phase, std::function<void()> hook);
    void Remove(HookId id);
    // Runs the hooks of one phase in the order they were added; false when the phase has none.
    bool Run(FramePhase phase) const;

private:
    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> run;
    };

    std::vector<Hook> m_Hooks;
    HookId m_NextId = 1;
};

}  // namespace engine
