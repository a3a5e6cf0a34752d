#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "content/world/FigurePoser.h"
#include "content/world/SeatedFigure.h"
#include "content/world/TownKit.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

namespace {

// Where the seated body is, in the figure's own space (+Z its front): the seat, the thighs on it and the
// torso's box, as the figure is built.
constexpr float kSeatHeight = 0.44f;
constexpr float kSeatHalfWidth = 0.25f;
constexpr float kThighTop = 0.6f;
constexpr float kKnee = 0.45f;
constexpr glm::vec3 kTorsoCentre{0.0f, 0.3f, 0.0f};  // in the torso's space
constexpr glm::vec3 kTorsoHalf{0.22f, 0.29f, 0.12f};
// The hand's middle in its forearm's space.
constexpr glm::vec3 kHand{0.0f, -0.3f, 0.0f};

struct PoseCase {
    const char* name;
    std::function<void(engine::Animator&)> ask;
    // Where both hands must be, in the figure's space, or nothing beyond the checks of every pose.
    std::function<void(const glm::vec3& hand, const char* side)> handsAt;
};

class SeatedFigurePose : public testing::TestWithParam<PoseCase> {
protected:
    SeatedFigurePose() {
        figure = &figures.Build(kit, world.Create("Site").transform(), glm::vec3(0.0f), 0.0f, 0, 0.0f);
        poser = figure->GetComponent<content::FigurePoser>();
    }

    glm::vec3 InFigure(const engine::Transform& limb, const glm::vec3& point) const {
        return figure->transform().InverseTransformPoint(limb.TransformPoint(point));
    }

    testing_support::TestWorld world{{.frameSeconds = 1.0 / 60.0}};
    content::TownKit kit{world.scene()};
    content::FigureKit figures;
    engine::GameObject* figure = nullptr;
    content::FigurePoser* poser = nullptr;
};

// In every pose each arm bends only at its elbow and only forwards, and neither hand sinks into the body,
// the thighs or the seat; the resting poses put the hands where they say.
TEST_P(SeatedFigurePose, BendsTheArmsOnlyForwardsAndKeepsTheHandsOutOfTheBody) {
    ASSERT_NE(poser, nullptr);
    ASSERT_TRUE(poser->leftForearm && poser->rightForearm) << "each arm has a forearm";
    GetParam().ask(*poser->animator);
    world.StepSeconds(0.8);

    for (const auto& [arm, forearm, side] :
         {std::tuple{poser->leftArm.Get(), poser->leftForearm.Get(), "left"},
          std::tuple{poser->rightArm.Get(), poser->rightForearm.Get(), "right"}}) {
        SCOPED_TRACE(side);
        // Seen from the upper arm, the hand lies ahead of its line (a bend forwards) or on it, never behind.
        const glm::vec3 handInArm = arm->InverseTransformPoint(forearm->TransformPoint(kHand));
        EXPECT_GT(handInArm.z, -0.03f) << "the elbow bends backwards";

        const glm::vec3 handInTorso = poser->torso->InverseTransformPoint(forearm->TransformPoint(kHand));
        const glm::vec3 offCentre = glm::abs(handInTorso - kTorsoCentre);
        EXPECT_FALSE(offCentre.x < kTorsoHalf.x && offCentre.y < kTorsoHalf.y && offCentre.z < kTorsoHalf.z)
            << "the hand is inside the torso";

        const glm::vec3 hand = InFigure(*forearm, kHand);
        const bool overTheSeat = std::abs(hand.x) < kSeatHalfWidth && hand.z > -0.2f && hand.z < kKnee;
        EXPECT_FALSE(overTheSeat && hand.y < kThighTop) << "the hand is inside the thighs or the seat at ("
                                                        << hand.x << ", " << hand.y << ", " << hand.z << ")";
        if (GetParam().handsAt) GetParam().handsAt(hand, side);
    }
}

void OnTheLap(const glm::vec3& hand, const char*) {
    EXPECT_LT(std::abs(hand.x), kSeatHalfWidth) << "over the thighs";
    EXPECT_GT(hand.z, 0.15f);
    EXPECT_LT(hand.z, kKnee);
    EXPECT_LT(hand.y, kThighTop + 0.12f) << "resting on them";
}

void BesideTheChair(const glm::vec3& hand, const char*) {
    EXPECT_GT(std::abs(hand.x), kSeatHalfWidth + 0.03f) << "clear of the seat's side";
    EXPECT_LT(hand.y, kSeatHeight + 0.1f) << "hanging down";
}

void Idle(engine::Animator& animator, float variant) {
    animator.SetFloat("IdleValue", variant);
}

INSTANTIATE_TEST_SUITE_P(
    EachPose, SeatedFigurePose,
    testing::Values(PoseCase{"HandsOnTheLap", [](engine::Animator& a) { Idle(a, 0.0f); }, OnTheLap},
                    PoseCase{"ArmsFolded", [](engine::Animator& a) { Idle(a, 1.0f); }, nullptr},
                    PoseCase{"ArmsHanging", [](engine::Animator& a) { Idle(a, 2.0f); }, BesideTheChair},
                    PoseCase{"PointingToBid", [](engine::Animator& a) { a.SetTrigger("Point"); }, nullptr},
                    PoseCase{"Won", [](engine::Animator& a) { a.SetTrigger("Win"); }, nullptr},
                    PoseCase{"Lost", [](engine::Animator& a) { a.SetTrigger("Lose"); }, nullptr}),
    [](const testing::TestParamInfo<PoseCase>& info) { return std::string(info.param.name); });

}  // namespace
