/*
 * Pins down how a camera turns world points into screen pixels and back, for perspective and
 * orthographic views, for part of the screen and for a texture. The fixture fixes the screen size
 * and the camera's pose, so the expected pixels can be worked out by hand. Later tests cover which
 * settings are refused and which camera counts as the main one.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/mesh/MeshChecks.h"
#include "tests/support/TestWorld.h"

using engine::Camera;
using testing_support::ExpectVec3Near;
using testing_support::TestWorld;

namespace {

// A 1280 x 720 screen and a camera at the origin looking along +Z with a 60 degree vertical field of view.
class CameraTest : public testing::Test {
protected:
    CameraTest() {
        world.engine().screen().SetSize(1280, 720);
        camera = &world.Create("camera").AddComponent<Camera>();
    }

    // Declared before renderer, whose initializer already calls into it; members are built in the
    // order they are declared.
    TestWorld world;
    engine::Renderer& renderer = world.engine().renderer();
    Camera* camera = nullptr;
    // Half of the 60 degree field of view. At a distance d the view reaches d * tanHalfFov above
    // and below its axis, about 5.77 at 10 ahead.
    const float tanHalfFov = std::tan(glm::radians(30.0f));
};

TEST_F(CameraTest, AxesAreLeftHandedWithScreenOriginAtTheBottomLeft) {
    // The z of a screen point is the distance ahead of the camera in world units, not a depth
    // between 0 and 1.
    ExpectVec3Near(camera->WorldToScreenPoint({0, 0, 10}), {640, 360, 10}, 1e-3f);
    // The top edge of the view at 10 ahead, and its right edge: the aspect widens it.
    ExpectVec3Near(camera->WorldToScreenPoint({0, 10 * tanHalfFov, 10}), {640, 720, 10}, 1e-2f);
    // The half width is the half height times 16 / 9, so about 10.26 at 10 ahead.
    ExpectVec3Near(camera->WorldToScreenPoint({10 * tanHalfFov * 16 / 9, 0, 10}), {1280, 360, 10}, 1e-2f);
    const glm::vec3 lowerLeft = camera->WorldToScreenPoint({-1, -1, 5});
    EXPECT_LT(lowerLeft.x, 640);
    EXPECT_LT(lowerLeft.y, 360);
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -3}).z, 0.0f);  // behind the camera
}

TEST_F(CameraTest, ProjectionMatrixMapsTheClipPlanesToTheEdgesOfClipSpace) {
    camera->SetNearClipPlane(0.5f);
    camera->SetFarClipPlane(50.0f);
    // The right-hand matrix applies first: world to camera, then camera to clip space. With the
    // camera unmoved at the origin, a point's world z is also its distance ahead.
    const glm::mat4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    const glm::vec4 nearPoint = viewProjection * glm::vec4(0, 0, 0.5f, 1);
    const glm::vec4 farPoint = viewProjection * glm::vec4(0, 0, 50.0f, 1);
    // Dividing by w gives the final depth, which runs from -1 at the near plane to 1 at the far
    // plane.
    EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-5f);
    EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-4f);
}

class CameraRoundTripTest : public CameraTest, public testing::WithParamInterface<glm::vec3> {};

TEST_P(CameraRoundTripTest, ScreenPointsGoToTheWorldAndBack) {
    // A shifted and tilted camera, so that a mix-up of world and camera axes cannot cancel out.
    camera->transform().SetPosition({3, 2, -5});
    camera->transform().SetEulerAngles({10, 35, 5});
    const glm::vec3 screen = GetParam();
    // This local hides the fixture's world member for the rest of the test.
    const glm::vec3 world = camera->ScreenToWorldPoint(screen);
    // The dot product with the forward axis measures depth along the view axis; the straight-line
    // distance would be longer for points away from the centre.
    EXPECT_NEAR(glm::dot(world - camera->transform().position(), camera->transform().forward()), screen.z,
                1e-3f);
    ExpectVec3Near(camera->WorldToScreenPoint(world), screen, 2e-2f);

    // The pick ray starts on the near plane and runs through the same world point.
    const engine::Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(ray.origin - camera->transform().position(), camera->transform().forward()),
                camera->nearClipPlane(), 1e-4f);
    // The direction has length 1, so this is how far along the ray the world point lies. A ray
    // that missed the point would give a different point there.
    const float along = glm::dot(world - ray.origin, ray.direction);
    ExpectVec3Near(ray.GetPoint(along), world, 1e-3f);
}

// The screen's centre, two opposite corners at very different depths, and two points off the axes.
INSTANTIATE_TEST_SUITE_P(Points, CameraRoundTripTest,
                         testing::Values(glm::vec3(640, 360, 10), glm::vec3(0, 0, 1),
                                         glm::vec3(1280, 720, 250), glm::vec3(100, 600, 3.5f),
                                         glm::vec3(1100, 50, 40)));

TEST_F(CameraTest, OrthographicViewDoesNotShrinkWithDistance) {
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(4.0f);  // 8 units tall, 8 * 16 / 9 wide
    const float near = camera->WorldToScreenPoint({2, 1, 3}).x;
    const float far = camera->WorldToScreenPoint({2, 1, 300}).x;
    // The half width is 4 * 16 / 9, about 7.11, so x = 2 lands at 640 + 180 = 820 at either
    // distance.
    EXPECT_NEAR(near, 640 + 2.0f / (4.0f * 16 / 9) * 640, 1e-2f);
    EXPECT_NEAR(far, near, 1e-2f);
    EXPECT_NEAR(camera->WorldToScreenPoint({2, 4, 3}).y, 720, 1e-2f);
    const engine::Ray ray = camera->ScreenPointToRay({0, 0});
    ExpectVec3Near(ray.direction, {0, 0, 1}, 1e-5f);
    // Orthographic rays are parallel, so the pixel moves the origin and not the direction. Pixel
    // (0, 0) starts at the view's lower left corner on the near plane.
    ExpectVec3Near(ray.origin, {-4.0f * 16 / 9, -4, camera->nearClipPlane()}, 1e-3f);
}

TEST_F(CameraTest, ViewportRectPlacesTheViewOnPartOfTheScreen) {
    // The rect is x, y, width and height as fractions of the screen: 640 x 360 pixels starting at
    // (640, 0), which puts the centre at (960, 180).
    camera->SetRect({0.5f, 0.0f, 0.5f, 0.5f});  // the bottom-right quarter
    EXPECT_EQ(camera->pixelWidth(), 640);
    EXPECT_EQ(camera->pixelHeight(), 360);
    EXPECT_NEAR(camera->aspect(), 16.0f / 9.0f, 1e-5f);
    ExpectVec3Near(camera->WorldToScreenPoint({0, 0, 10}), {960, 180, 10}, 1e-3f);
    ExpectVec3Near(camera->ViewportToScreenPoint({1, 1, 2}), {1280, 360, 2}, 1e-3f);
    ExpectVec3Near(camera->ScreenToViewportPoint({640, 0, 2}), {0, 0, 2}, 1e-5f);
    ExpectVec3Near(camera->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10}, 1e-5f);
}

TEST_F(CameraTest, TargetTextureSetsTheSizeAndAspect) {
    auto target = std::make_shared<engine::Texture>("minimap", 256, 128);
    // From here the texture's 256 x 128 pixels replace the screen's size, giving an aspect of 2
    // and a centre at (128, 64).
    camera->SetTargetTexture(target);
    EXPECT_TRUE(target->isRenderTarget());
    EXPECT_EQ(camera->pixelWidth(), 256);
    EXPECT_NEAR(camera->aspect(), 2.0f, 1e-6f);
    ExpectVec3Near(camera->WorldToScreenPoint({0, 0, 10}), {128, 64, 10}, 1e-3f);
}

TEST_F(CameraTest, ValuesThatBreakTheProjectionAreRefusedAndReported) {
    camera->SetFieldOfView(0.0f);
    camera->SetFieldOfView(180.0f);
    camera->SetNearClipPlane(-1.0f);
    camera->SetNearClipPlane(2000.0f);  // past the far plane
    camera->SetFarClipPlane(0.1f);      // before the near plane
    camera->SetOrthographicSize(0.0f);
    // Exact comparison is right here, as a refused value must leave the default untouched.
    EXPECT_EQ(camera->fieldOfView(), 60.0f);
    EXPECT_EQ(camera->nearClipPlane(), 0.3f);
    EXPECT_EQ(camera->farClipPlane(), 1000.0f);
    EXPECT_EQ(camera->orthographicSize(), 5.0f);
    const auto& lines = world.logs().Lines();
    // One error for each of the six refused calls.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& line) { return line.level == engine::LogLevel::Error; }),
              6);
    EXPECT_TRUE(world.logs().Contains("camera 'camera': field of view 0"));
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheOneDrawingTheScreen) {
    Camera& higher = world.Create("higher").AddComponent<Camera>();
    higher.SetDepth(5);
    Camera& toTexture = world.Create("texture").AddComponent<Camera>();
    toTexture.SetDepth(10);
    toTexture.SetTargetTexture(std::make_shared<engine::Texture>("view", 8, 8));
    // The texture camera has the greatest depth but is passed over, while allCameras still counts
    // it.
    EXPECT_EQ(Camera::main(), &higher);
    EXPECT_EQ(Camera::allCameras().size(), 3u);

    // The tag outranks depth, but only while the camera is enabled.
    camera->gameObject().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), &higher);
    higher.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);  // only the texture camera is left, and it does not draw the screen
}

}  // namespace
