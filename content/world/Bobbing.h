#pragma once

#include "engine/core/Component.h"

namespace content {

// Floats its object up and down about where it started, `height` metres either way once every `period`
// seconds, and turns it about the vertical at `spinDegreesPerSecond`: a marker that catches the eye.
class Bobbing : public engine::Component {
public:
    float height = 0.5f;
    float period = 2.0f;
    float spinDegreesPerSecond = 60.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    float m_BaseHeight = 0.0f;
    float m_Clock = 0.0f;
};

}  // namespace content
