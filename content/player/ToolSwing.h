#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace content {

// Poses a tool model from its animator: when the tool's trigger is set, the model swings forward about its
// local X axis and back, once.
class ToolSwing : public engine::Component {
public:
    static constexpr float kSwingSeconds = 0.35f;
    static constexpr float kSwingDegrees = 35.0f;

    engine::Ref<engine::Animator> animator;
    // The trigger that starts a swing (the tool's name).
    std::string trigger;

protected:
    void Start() override;
    void Update() override;

private:
    glm::quat m_Rest{1.0f, 0.0f, 0.0f, 0.0f};
    float m_Elapsed = kSwingSeconds;
};

}  // namespace content
