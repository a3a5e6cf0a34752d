#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Animator;
}

namespace content {

// Poses a seated figure from its animator's parameters, as an animation controller would: the float
// "IdleValue" picks one of three idle poses (hands on the lap, arms folded, arms hanging at the sides), the
// trigger "Point" raises the right arm to bid for a moment, "Win" throws both arms up and "Lose" slumps the
// figure, forearms on the thighs, until it is shown again. The limbs ease towards each pose, with a little
// breathing and glancing about. Arms bend only at the elbow and only forwards, as arms do.
class FigurePoser : public engine::Component {
public:
    enum class Pose { Idle, Point, Win, Lose };
    // How long a bid's pointing lasts before the figure settles back.
    static constexpr float kPointSeconds = 1.4f;

    // Scene data: the parameters and the limbs' pivots.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> torso;
    engine::Ref<engine::Transform> head;
    engine::Ref<engine::Transform> leftArm;
    engine::Ref<engine::Transform> rightArm;
    // The forearms hinge at the elbows, under the arms.
    engine::Ref<engine::Transform> leftForearm;
    engine::Ref<engine::Transform> rightForearm;
    // Offsets the idle motion so neighbours do not move in step.
    float phase = 0.0f;

    Pose pose() const { return m_Pose; }
    // Which idle pose the animator asks for, 0 to 2.
    int IdleVariant() const;

protected:
    // A figure shown again starts from its idle pose.
    void OnEnable() override;
    void Update() override;

private:
    struct Angles {
        glm::vec3 torso{0.0f};
        glm::vec3 head{0.0f};
        glm::vec3 leftArm{0.0f};
        glm::vec3 rightArm{0.0f};
        glm::vec3 leftForearm{0.0f};
        glm::vec3 rightForearm{0.0f};
    };

    void ReadTriggers();
    Angles Target(float time) const;
    void Apply(float blend);

    Pose m_Pose = Pose::Idle;
    float m_PoseTime = 0.0f;
    float m_Clock = 0.0f;
    Angles m_Current;
};

}  // namespace content
