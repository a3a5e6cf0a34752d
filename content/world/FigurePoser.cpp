#include "content/world/FigurePoser.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/loop/Engine.h"
#include "engine/time/Time.h"

namespace content {

namespace {
constexpr const char* kIdleValue = "IdleValue";
constexpr const char* kPoint = "Point";
constexpr const char* kWin = "Win";
constexpr const char* kLose = "Lose";
// How quickly the limbs close on their pose, per second.
constexpr float kEaseRate = 9.0f;
}  // namespace

int FigurePoser::IdleVariant() const {
    if (!animator) return 0;
    const float value = animator->GetFloat(kIdleValue);
    return std::clamp(static_cast<int>(std::lround(value)), 0, 2);
}

void FigurePoser::OnEnable() {
    m_Pose = Pose::Idle;
    m_PoseTime = 0.0f;
}

void FigurePoser::ReadTriggers() {
    if (!animator) return;
    // The result outranks a bid: a last bid and the result can arrive in the same frame.
    if (animator->ConsumeTrigger(kWin)) {
        m_Pose = Pose::Win;
        m_PoseTime = 0.0f;
    } else if (animator->ConsumeTrigger(kLose)) {
        m_Pose = Pose::Lose;
        m_PoseTime = 0.0f;
    }
    if (animator->ConsumeTrigger(kPoint) && m_Pose != Pose::Win && m_Pose != Pose::Lose) {
        m_Pose = Pose::Point;
        m_PoseTime = 0.0f;
    }
}

FigurePoser::Angles FigurePoser::Target(float time) const {
    // Angles in degrees about the limb's pivot: a negative X swings a hanging limb forwards; a negative Z
    // takes the left arm out from the body and a positive one the right arm. A forearm's Y turns it across
    // the body once it points forwards.
    Angles a;
    const float breathe = std::sin(time * 1.7f) * 1.5f;
    const float glance = std::sin(time * 0.45f) * 14.0f;
    // Both hands resting on the thighs, the forearms turned in over them.
    const auto handsOnTheLap = [&a] {
        a.leftArm = {-12.0f, 0, -3.0f};
        a.rightArm = {-12.0f, 0, 3.0f};
        a.leftForearm = {-62.0f, 20.0f, 0};
        a.rightForearm = {-62.0f, -20.0f, 0};
    };
    switch (m_Pose) {
        case Pose::Idle:
            switch (IdleVariant()) {
                case 0:
                    a.torso = {4.0f + breathe, 0, 0};
                    a.head = {2.0f, glance, 0};
                    handsOnTheLap();
                    break;
                case 1:  // arms folded across the stomach, one forearm over the other
                    a.torso = {-2.0f + breathe, 0, 0};
                    a.head = {-3.0f, glance * 0.7f, 0};
                    a.leftArm = {-28.0f, 0, -6.0f};
                    a.rightArm = {-34.0f, 0, 6.0f};
                    a.leftForearm = {-60.0f, 68.0f, 0};
                    a.rightForearm = {-56.0f, -68.0f, 0};
                    break;
                default:  // leaning back, the arms hanging loose beside the chair
                    a.torso = {-4.0f + breathe, 0, 0};
                    a.head = {-2.0f, glance * 0.5f, 0};
                    a.leftArm = {2.0f, 0, -8.0f};
                    a.rightArm = {2.0f, 0, 8.0f};
                    a.leftForearm = {-12.0f, 0, 0};
                    a.rightForearm = {-12.0f, 0, 0};
                    break;
            }
            break;
        case Pose::Point: {
            const float jab = std::sin(std::min(m_PoseTime, 0.6f) / 0.6f * 3.14159f) * 12.0f;
            a.torso = {9.0f, 0, 0};
            a.head = {-6.0f, 0, 0};
            handsOnTheLap();
            a.rightArm = {-105.0f - jab, 0, 8.0f};
            a.rightForearm = {-15.0f, 0, 0};
            break;
        }
        case Pose::Win: {
            const float wave = std::sin(m_PoseTime * 9.0f) * 14.0f;
            a.torso = {-6.0f + std::sin(m_PoseTime * 9.0f) * 2.0f, 0, 0};
            a.head = {-14.0f, 0, 0};
            a.leftArm = {-168.0f, 0, -24.0f - wave};
            a.rightArm = {-168.0f, 0, 24.0f + wave};
            a.leftForearm = {-20.0f, 0, 0};
            a.rightForearm = {-20.0f, 0, 0};
            break;
        }
        case Pose::Lose:
            a.torso = {24.0f + breathe * 0.5f, 0, 0};
            a.head = {28.0f, std::sin(m_PoseTime * 1.3f) * 8.0f, 0};
            a.leftArm = {-10.0f, 0, -4.0f};
            a.rightArm = {-10.0f, 0, 4.0f};
            a.leftForearm = {-88.0f, 15.0f, 0};
            a.rightForearm = {-88.0f, -15.0f, 0};
            break;
    }
    return a;
}

void FigurePoser::Apply(float blend) {
    const Angles goal = Target(m_Clock + phase);
    auto ease = [blend](glm::vec3& current, const glm::vec3& target) {
        current += (target - current) * blend;
    };
    ease(m_Current.torso, goal.torso);
    ease(m_Current.head, goal.head);
    ease(m_Current.leftArm, goal.leftArm);
    ease(m_Current.rightArm, goal.rightArm);
    ease(m_Current.leftForearm, goal.leftForearm);
    ease(m_Current.rightForearm, goal.rightForearm);
    if (torso) torso->SetLocalEulerAngles(m_Current.torso);
    if (head) head->SetLocalEulerAngles(m_Current.head);
    if (leftArm) leftArm->SetLocalEulerAngles(m_Current.leftArm);
    if (rightArm) rightArm->SetLocalEulerAngles(m_Current.rightArm);
    if (leftForearm) leftForearm->SetLocalEulerAngles(m_Current.leftForearm);
    if (rightForearm) rightForearm->SetLocalEulerAngles(m_Current.rightForearm);
}

void FigurePoser::Update() {
    const float dt = static_cast<float>(engine::Engine::Get().time().deltaTime());
    m_Clock += dt;
    m_PoseTime += dt;
    ReadTriggers();
    if (m_Pose == Pose::Point && m_PoseTime >= kPointSeconds) {
        m_Pose = Pose::Idle;
        m_PoseTime = 0.0f;
    }
    Apply(1.0f - std::exp(-kEaseRate * dt));
}

}  // namespace content
