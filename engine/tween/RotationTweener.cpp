/*
 * Captures a start rotation once, in Startup, along with the change that one pass makes to it, and
 * then computes each frame from those two alone. The fast modes add up Euler angles, while the
 * axis modes multiply quaternions onto the start rotation. Render is what writes through the
 * setter.
 */
#include "engine/tween/RotationTweener.h"

#include <cmath>
#include <utility>

#include <glm/ext/quaternion_exponential.hpp>

#include "engine/core/Transform.h"

namespace engine::detail {

namespace {

// The same turn in (-180, 180] degrees.
float ShortestTurn(float degrees) {
    // fmod keeps the sign and leaves less than one full turn, so a single correction is enough:
    // 350 becomes -10, and -180 becomes 180.
    float turn = std::fmod(degrees, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn <= -180.0f) turn += 360.0f;
    return turn;
}

}  // namespace

RotationTweener::RotationTweener(Logger& log, Getter getter, Setter setter, const glm::vec3& endAngles,
                                 double duration, RotateMode mode)
    : TweenCore(log, duration),
      m_Getter(std::move(getter)),
      m_Setter(std::move(setter)),
      m_EndAngles(endAngles),
      m_Mode(mode) {}

void RotationTweener::Startup() {
    m_StartRotation = m_Getter();
    m_StartAngles = Transform::QuaternionToEuler(m_StartRotation);
    switch (m_Mode) {
        case RotateMode::Fast:
            if (IsRelative()) {
                m_Change = m_EndAngles;
            } else {
                // On one axis, going from 170 to -170 is a difference of -340, which becomes a
                // turn of 20.
                const glm::vec3 turn = m_EndAngles - m_StartAngles;
                m_Change = {ShortestTurn(turn.x), ShortestTurn(turn.y), ShortestTurn(turn.z)};
            }
            break;
        case RotateMode::FastBeyond360:
            m_Change = IsRelative() ? m_EndAngles : m_EndAngles - m_StartAngles;
            break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            m_Change = m_EndAngles;
            break;  // these modes are always relative
    }
}

glm::quat RotationTweener::WholeTurns(std::int64_t passes) const {
    if (passes == 0) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Repeating a turn about several axes is not the same as multiplying its angles, so the
    // quaternion is raised to a power.
    return glm::pow(Transform::EulerToQuaternion(m_Change), static_cast<float>(passes));
}

void RotationTweener::Render(double /*from*/, double to, MoveMode /*mode*/) {
    const LoopPosition at = Split(to);
    // A pass of no length shows its end instead of dividing by zero.
    const double fraction = LoopDuration() > 0.0 ? at.position / LoopDuration() : 1.0;
    // Mirroring comes before easing, so the way back retraces the same curve.
    const auto eased =
        static_cast<float>(EvaluateEase(GetEase(), IsMirrored(at.loop) ? 1.0 - fraction : fraction));
    const std::int64_t passes = GetLoopType() == LoopType::Incremental ? at.loop : 0;
    switch (m_Mode) {
        case RotateMode::Fast:
        case RotateMode::FastBeyond360:
            m_Setter(Transform::EulerToQuaternion(m_StartAngles +
                                                  m_Change * (static_cast<float>(passes) + eased)));
            break;
        case RotateMode::LocalAxisAdd:
            // Multiplying on the right turns about the object's own axes; the world case below
            // multiplies on the left.
            m_Setter(m_StartRotation * WholeTurns(passes) * Transform::EulerToQuaternion(m_Change * eased));
            break;
        case RotateMode::WorldAxisAdd:
            m_Setter(Transform::EulerToQuaternion(m_Change * eased) * WholeTurns(passes) * m_StartRotation);
            break;
    }
}

}  // namespace engine::detail
