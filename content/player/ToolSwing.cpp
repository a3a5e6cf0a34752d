/*
 * Turns a consumed animator trigger into one timed swing, computed afresh each frame from the
 * rotation read in Start.
 */
#include "content/player/ToolSwing.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"

namespace content {

void ToolSwing::Start() {
    m_Rest = transform().localRotation();
}

void ToolSwing::Update() {
    if (engine::Animator* parameters = animator.Get();
        parameters != nullptr && parameters->ConsumeTrigger(trigger)) {
        // A trigger during a swing restarts it from the beginning.
        m_Elapsed = 0.0f;
    }
    if (m_Elapsed >= kSwingSeconds) return;
    m_Elapsed += static_cast<float>(engine::Engine::Get().time().deltaTime());
    // The cap makes the last frame land on the rest pose instead of past it.
    const float progress = std::fmin(m_Elapsed / kSwingSeconds, 1.0f);
    // Out and back in one arc, at rest again at the end.
    const float angle = glm::radians(kSwingDegrees) * std::sin(progress * glm::pi<float>());
    // Starting from m_Rest keeps turns from adding up; at 0.175 s progress is 0.5 and the angle
    // peaks at 35 degrees.
    transform().SetLocalRotation(m_Rest * glm::angleAxis(angle, glm::vec3(1.0f, 0.0f, 0.0f)));
}

}  // namespace content
