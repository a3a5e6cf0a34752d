/*
 * Checks how a NavigationMarkers component floats a marker object over its target, hides it when
 * there is no path, and reports the direction, distance and screen point of the target. The
 * fixture wires marker, player and camera into the component but sets no target, so a test begins
 * without a path until it calls SetTarget. Marker placement and visibility are read after
 * world.Step(), while the direction, distance and screen point are read straight after a setter,
 * with no step between.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationMarkers.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::NavigationMarkers;

// The heading is measured from +z towards +x: forward (0, 0, 1) gives 0, (1, 0, 0) gives 90 and a
// forward along (-1, 0, -1) gives -135.
float HeadingDegrees(const engine::Transform& transform) {
    const glm::vec3 forward = transform.forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

class NavigationMarkersTest : public testing::Test {
protected:
    NavigationMarkersTest() {
        markers.SetMarker(&marker.transform());
        markers.SetMarkerHeight(3.0f);
        markers.SetPlayerTransform(&player.transform());
        markers.SetPlayerCamera(&camera);
        camera.transform().SetPosition({0.0f, 2.0f, 0.0f});
        // Seen from here the camera lies at (-10, 2, -10), and atan2(-10, -10) is the -135 degrees
        // expected of the marker's heading.
        target.transform().SetPosition({10.0f, 0.0f, 10.0f});
    }

    // Declared first because the references below are initialised from it, in declaration order.
    // The world owns the objects; the fixture merely refers to them.
    testing_support::TestWorld world;
    NavigationMarkers& markers = world.Create("Markers").AddComponent<NavigationMarkers>();
    engine::GameObject& marker = world.Create("Marker");
    engine::GameObject& player = world.Create("Player");
    engine::Camera& camera = world.Create("Camera").AddComponent<engine::Camera>();
    engine::GameObject& target = world.Create("Shop");
};

TEST_F(NavigationMarkersTest, TheMarkerFloatsOverTheTargetFacingTheCameraOnlyWhileAPathIsSet) {
    world.Step();
    EXPECT_FALSE(marker.activeSelf()) << "no path, no marker";

    markers.SetTarget(&target.transform());
    world.Step();
    ASSERT_TRUE(marker.activeSelf());
    EXPECT_LT(glm::distance(marker.transform().position(), glm::vec3(10.0f, 3.0f, 10.0f)), 1e-5f);
    // The camera stands south-west of the target, so the marker's face turns that way.
    EXPECT_NEAR(HeadingDegrees(marker.transform()), -135.0f, 1e-3f);

    target.transform().SetPosition({-4.0f, 0.0f, 20.0f});
    world.Step();
    EXPECT_LT(glm::distance(marker.transform().position(), glm::vec3(-4.0f, 3.0f, 20.0f)), 1e-5f)
        << "it follows a moving target";

    markers.ClearTarget();
    world.Step();
    EXPECT_FALSE(marker.activeSelf());
}

TEST_F(NavigationMarkersTest, ADestroyedTargetEndsThePath) {
    markers.SetTarget(&target.transform());
    world.Step();
    ASSERT_TRUE(marker.activeSelf());
    // ClearTarget() is not called here, so the component itself has to notice by the next step
    // that its target is gone.
    world.engine().world().DestroyImmediate(target);
    world.Step();
    EXPECT_FALSE(markers.hasPath());
    EXPECT_FALSE(marker.activeSelf());
}

TEST_F(NavigationMarkersTest, TellsTheLevelWayAndTheDistanceFromThePlayer) {
    EXPECT_FALSE(markers.DirectionToTarget()) << "no path yet";
    markers.SetTarget(&target.transform());
    player.transform().SetPosition({10.0f, 5.0f, 0.0f});

    const auto way = markers.DirectionToTarget();
    ASSERT_TRUE(way);
    // The offset from player to target is (0, -5, 10); dropping the height and normalising leaves
    // (0, 0, 1).
    EXPECT_LT(glm::distance(*way, glm::vec3(0.0f, 0.0f, 1.0f)), 1e-6f) << "level, whatever the heights";
    ASSERT_TRUE(markers.DistanceToTarget());
    // Unlike the direction, the distance keeps the height: 0 + 25 + 100 = 125 under the root.
    EXPECT_NEAR(*markers.DistanceToTarget(), std::sqrt(125.0f), 1e-4f);

    player.transform().SetPosition({10.0f, 5.0f, 10.0f});
    EXPECT_FALSE(markers.DirectionToTarget()) << "standing over the target there is no way to point";
    markers.SetPlayerTransform(nullptr);
    EXPECT_FALSE(markers.DistanceToTarget());
}

TEST_F(NavigationMarkersTest, TheTargetShowsInFrontOfOrBehindThePlayersCamera) {
    markers.SetTarget(&target.transform());
    camera.transform().SetPosition({10.0f, 0.0f, 0.0f});
    ASSERT_TRUE(markers.TargetScreenPoint());
    // The unrotated camera looks along +z, so z is the depth of the target, 10 units ahead.
    EXPECT_NEAR(markers.TargetScreenPoint()->z, 10.0f, 1e-3f);
    // Half a turn puts the target behind the camera. A point is still returned, and its negative z
    // is what tells the two cases apart.
    camera.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    EXPECT_LT(markers.TargetScreenPoint()->z, 0.0f);
    markers.SetPlayerCamera(nullptr);
    EXPECT_FALSE(markers.TargetScreenPoint());
}

TEST_F(NavigationMarkersTest, AMarkerOnTheMarkersOwnObjectIsNeverHidden) {
    // Here the marker is the object that carries the component. Hiding it would deactivate the
    // component too, and later steps could no longer bring the marker back.
    markers.SetMarker(&markers.transform());
    world.Step();
    EXPECT_TRUE(markers.gameObject().activeSelf());
    markers.SetTarget(&target.transform());
    world.Step();
    EXPECT_TRUE(markers.isActiveAndEnabled()) << "still working";
}

}  // namespace
