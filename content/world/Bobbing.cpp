/*
 * Height is recomputed from a running clock and the height saved in Awake, so bobbing never
 * drifts; yaw accumulates frame by frame.
 */
#include "content/world/Bobbing.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/time/Time.h"

namespace content {

void Bobbing::Awake() {
    m_BaseHeight = transform().localPosition().y;
}

void Bobbing::Update() {
    const float dt = static_cast<float>(engine::Engine::Get().time().deltaTime());
    m_Clock += dt;
    glm::vec3 position = transform().localPosition();
    // With period 2, a clock of 0.5 gives a quarter turn, the peak; a period of zero or less stops
    // the bobbing.
    const float turn = period > 0.0f ? m_Clock / period * 6.2831853f : 0.0f;
    position.y = m_BaseHeight + std::sin(turn) * height;
    transform().SetLocalPosition(position);
    glm::vec3 euler = transform().localEulerAngles();
    // A negative spin keeps yaw between -360 and 0, since fmod keeps the sign.
    euler.y = std::fmod(euler.y + spinDegreesPerSecond * dt, 360.0f);
    transform().SetLocalEulerAngles(euler);
}

}  // namespace content
