/*
 * Checks which way the guide arrow faces for targets around it, with and without a tilt. The
 * fixture hands the target to PathSystem, and each check moves that target, steps the world once
 * and reads the arrow's forward vector. The tilted case also depends on where the viewer looks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "game/guide/DirectionalArrow.h"
#include "game/guide/PathSystem.h"
#include "tests/support/TestWorld.h"

namespace {

// A viewer at the origin looking along +Z, the arrow 8 m ahead of it and the target 20 m from the arrow.
class DirectionalArrowTest : public testing::Test {
protected:
    DirectionalArrowTest() {
        path = &world.Create("PathSystem").AddComponent<PathSystem>();
        viewer = &world.Create("Viewer").transform();
        engine::GameObject& object = world.Create("Arrow");
        object.transform().SetPosition(kArrowAt);
        arrow = &object.AddComponent<DirectionalArrow>();
        target = &world.Create("Target").transform();
        path->SetPath(*target);
    }

    // The direction must have unit length for the target to stand 20 m away. The step is needed
    // because the arrow turns during a frame, not when the target moves.
    glm::vec3 PointedAt(const glm::vec3& direction) {
        target->SetPosition(kArrowAt + 20.0f * direction);
        world.Step();
        return arrow->transform().forward();
    }

    static constexpr glm::vec3 kArrowAt{0.0f, 2.0f, 8.0f};
    testing_support::TestWorld world;
    PathSystem* path = nullptr;
    engine::Transform* viewer = nullptr;
    engine::Transform* target = nullptr;
    DirectionalArrow* arrow = nullptr;
};

TEST_F(DirectionalArrowTest, OnACardTippedTowardsTheViewerAheadPointsUpAndBackPointsDown) {
    arrow->viewer = viewer;
    arrow->tiltDegrees = 55.0f;
    // The height of a unit vector tipped up by 55 degrees, about 0.82.
    const float rise = std::sin(glm::radians(55.0f));
    struct Case {
        const char* where;
        glm::vec3 direction;
        float expectedRise;
    };
    // The tip is about the viewer's left-right axis. A direction along that axis does not move, so
    // both sides keep a rise of 0, while ahead and back get the full rise with opposite signs.
    const Case cases[] = {
        {"straight ahead of the viewer", {0, 0, 1}, rise},
        {"straight back towards the viewer", {0, 0, -1}, -rise},
        {"to the side, along -X", {-1, 0, 0}, 0.0f},
        {"to the other side, along +X", {1, 0, 0}, 0.0f},
    };
    for (const Case& test : cases) {
        const glm::vec3 forward = PointedAt(test.direction);
        EXPECT_NEAR(forward.y, test.expectedRise, 1e-4f) << test.where;
        // Dropping the height and normalizing again leaves the compass direction alone, which the
        // tilt must not change.
        const glm::vec3 level = glm::normalize(glm::vec3(forward.x, 0.0f, forward.z));
        EXPECT_GT(glm::dot(level, test.direction), 0.9999f) << test.where << ": still points that way";
    }
    // The card turns with the viewer: for a viewer looking along +X, a way along +X is ahead and points up.
    viewer->SetEulerAngles({0.0f, 90.0f, 0.0f});
    EXPECT_NEAR(PointedAt({1, 0, 0}).y, rise, 1e-4f) << "ahead of a viewer looking along +X";
}

TEST_F(DirectionalArrowTest, WithoutATiltTheArrowLiesLevelWhateverTheViewer) {
    arrow->viewer = viewer;
    // The tilt keeps its default here, so even the directions ahead and back, which rise or fall
    // on a tipped card, have to stay flat.
    for (const glm::vec3& direction : {glm::vec3(0, 0, 1), glm::vec3(0, 0, -1), glm::vec3(1, 0, 0)}) {
        const glm::vec3 forward = PointedAt(direction);
        EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
        EXPECT_GT(glm::dot(forward, direction), 0.9999f);
    }
}

}  // namespace
