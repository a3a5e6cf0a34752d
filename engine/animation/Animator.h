#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

// The parameters of a figure's animation controller: named floats and named triggers. Gameplay code sets
// them; whatever poses the figure (a procedural poser in the content) reads them every frame. A trigger stays
// set until the poser consumes it or it is reset, as a controller's trigger waits for its transition.
class Animator : public Component {
public:
    static constexpr int ExecutionOrder = -10;

    void SetFloat(std::string_view name, float value);
    // 0 for a float that was never set.
    float GetFloat(std::string_view name) const;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // True once for a set trigger, which it clears: the poser starts the pose the trigger asks for.
    bool ConsumeTrigger(std::string_view name);

    // The state a layer of the controller is in, as the poser that plays the controller reports it; "" for a
    // layer that has none yet.
    const std::string& GetCurrentStateName(int layer) const;
    void SetCurrentState(int layer, std::string_view name);

private:
    std::map<std::string, float, std::less<>> m_Floats;
    std::set<std::string, std::less<>> m_Triggers;
    std::map<int, std::string> m_States;
};

}  // namespace engine
