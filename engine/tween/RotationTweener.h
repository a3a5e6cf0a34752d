#pragma once

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// Tweens a rotation given as Euler angles in degrees, in one of the rotate modes: to the end angles the short
// way or the full way, or by the angles about the world's or the object's own axes. The angles are applied
// Z, then X, then Y, as a transform's Euler angles are.
class RotationTweener final : public TweenCore {
public:
    using Getter = std::function<glm::quat()>;
    using Setter = std::function<void(const glm::quat&)>;

    RotationTweener(Logger& log, Getter getter, Setter setter, const glm::vec3& endAngles, double duration,
                    RotateMode mode);

private:
    void Startup() override;
    void Render(double from, double to, MoveMode mode) override;
    // The rotation of `passes` whole passes of an added turn.
    glm::quat WholeTurns(std::int64_t passes) const;

    Getter m_Getter;
    Setter m_Setter;
    glm::vec3 m_EndAngles;
    RotateMode m_Mode;
    glm::quat m_StartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_StartAngles{0.0f};
    glm::vec3 m_Change{0.0f};
};

}  // namespace engine::detail
