#include <gtest/gtest.h>

#include "engine/camera/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::FollowCamera;
using engine::FollowCameraSettings;
using testing_support::TestWorld;
using testing_support::TestWorldOptions;

// A target turned to face +X at (10, 0, 5), and a follow camera starting at the origin facing +Z.
struct FollowRig {
    explicit FollowRig(double frameSeconds) : world(TestWorldOptions{.frameSeconds = frameSeconds}) {
        target.transform().SetPosition({10, 0, 5});
        target.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        camera.SetTarget(&target.transform());
    }

    TestWorld world;
    engine::GameObject& target = world.Create("Target");
    FollowCamera& camera = world.Create("Camera").AddComponent<FollowCamera>();
};

float AngleBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.0f * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

TEST(FollowCameraTest, ConvergesOnTheOffsetPoseLookingAtTheTarget) {
    FollowRig rig(1.0 / 60.0);
    rig.world.StepSeconds(4.0);
    const engine::Transform& camera = rig.camera.transform();
    // Behind (-X) and above the target, in its frame.
    EXPECT_NEAR(glm::distance(camera.position(), glm::vec3(10 - 6, 2.5f, 5)), 0.0f, 1e-3f);
    const glm::vec3 toLookAt = glm::normalize(glm::vec3(10, 1, 5) - camera.position());
    EXPECT_GT(glm::dot(camera.forward(), toLookAt), 0.99999f);
    EXPECT_NEAR(camera.up().y, std::sqrt(1.0f - toLookAt.y * toLookAt.y), 1e-3f);  // no roll
}

TEST(FollowCameraTest, SettingsSwitchedAtRunTimeTakeOver) {
    FollowRig rig(1.0 / 60.0);
    rig.world.StepSeconds(3.0);
    FollowCameraSettings close;
    close.offset = {1, 1, -2};
    close.positionDamping = 0.0f;  // rigid
    close.rotationDamping = 0.0f;
    ASSERT_TRUE(rig.camera.SetSettings(close));
    rig.world.Step();
    EXPECT_NEAR(glm::distance(rig.camera.transform().position(), glm::vec3(10 - 2, 1, 5 - 1)), 0.0f, 1e-4f);

    FollowCameraSettings broken = close;
    broken.positionDamping = -1.0f;
    EXPECT_FALSE(rig.camera.SetSettings(broken));
    EXPECT_EQ(rig.camera.settings().positionDamping, 0.0f);
    EXPECT_TRUE(rig.world.logs().Contains("settings refused"));
}

TEST(FollowCameraTest, DampingDoesNotDependOnTheFrameRate) {
    glm::vec3 positions[2];
    glm::quat rotations[2];
    const double rates[] = {30.0, 120.0};
    for (int i = 0; i < 2; ++i) {
        FollowRig rig(1.0 / rates[i]);
        FollowCameraSettings slow;
        slow.positionDamping = 2.0f;
        slow.rotationDamping = 3.0f;
        ASSERT_TRUE(rig.camera.SetSettings(slow));
        rig.world.StepSeconds(1.0);
        positions[i] = rig.camera.transform().position();
        rotations[i] = rig.camera.transform().rotation();
    }
    // Still on its way after 1 s (so the comparison means something), and in the same place at both rates.
    EXPECT_GT(glm::distance(positions[0], glm::vec3(4, 2.5f, 5)), 0.5f);
    EXPECT_NEAR(glm::distance(positions[0], positions[1]), 0.0f, 1e-3f);
    EXPECT_LT(AngleBetween(rotations[0], rotations[1]), 0.5f);
}

}  // namespace

// A wall between the target and the camera's place pulls the camera in front of it at once, the target's own
// body never does, and once the wall is gone the camera eases back out rather than jumping.
TEST(FollowCameraTest, WithACollisionRadiusTheCameraStaysOnTheTargetsSideOfAWall) {
    FollowRig rig(1.0 / 60.0);
    rig.target.AddComponent<engine::BoxCollider>().SetSize({3.0f, 3.0f, 3.0f});
    engine::GameObject& wall = rig.world.Create("Wall");
    wall.transform().SetPosition({6.5f, 2.5f, 5.0f});
    wall.AddComponent<engine::BoxCollider>().SetSize({0.4f, 5.0f, 10.0f});
    FollowCameraSettings settings;
    settings.collisionRadius = 0.5f;
    ASSERT_TRUE(rig.camera.SetSettings(settings));
    rig.world.Step();
    rig.camera.SnapToTarget();

    const glm::vec3 pivot(10, 1, 5);
    const glm::vec3 goal(4, 2.5f, 5);
    for (int frame = 0; frame < 120; ++frame) {
        rig.world.Step();
        const glm::vec3 at = rig.camera.transform().position();
        ASSERT_GT(at.x, 6.7f + 0.45f) << "in front of the wall, frame " << frame;
        for (const engine::Collider* touched : engine::Physics::OverlapSphere(at, 0.45f))
            ASSERT_NE(&touched->gameObject(), &wall) << "clear of the wall, frame " << frame;
        // Pulled in along the line from the look-at point.
        const glm::vec3 along = glm::normalize(goal - pivot);
        EXPECT_LT(glm::length(glm::cross(at - pivot, along)), 1e-3f) << "frame " << frame;
    }

    wall.SetActive(false);
    rig.world.Step();
    const float pulledIn = glm::distance(rig.camera.transform().position(), pivot);
    EXPECT_LT(pulledIn, glm::distance(goal, pivot) - 1.0f) << "no jump back out";
    rig.world.StepSeconds(4.0);
    EXPECT_NEAR(glm::distance(rig.camera.transform().position(), goal), 0.0f, 0.02f);
}
