/*
 * Checks three small visual components: an overlay that appears only at one screen shape, a
 * constant rotator and a texture scroller. Each test builds its objects in a fresh TestWorld,
 * steps it, and reads the outcome from the canvas, the transform or the mesh. No method of the
 * components is called directly, so whatever changes comes from the engine's own update callbacks.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/mesh/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilders.h"
#include "sdk/menus/effects/IphoneXDiagram.h"
#include "sdk/menus/effects/SimpleRotator.h"
#include "sdk/menus/effects/UVPanner.h"
#include "tests/support/TestWorld.h"

using VelmoraSDKSlim::eUpdateType;
using VelmoraSDKSlim::IphoneXDiagram;
using VelmoraSDKSlim::SimpleRotator;
using VelmoraSDKSlim::UVPanner;

namespace {

// The safe-area overlay: a canvas inside the diagram's object.
engine::ui::Canvas& MakeDiagram(testing_support::TestWorld& world) {
    engine::GameObject& overlay = world.Create("Overlay");
    engine::ui::Canvas& canvas = engine::ui::MakeCanvas(world.scene(), "Diagram", {1125, 2436}, 0.0f);
    // The canvas is moved under the overlay before the diagram component is added, so it is
    // already in place whenever the component looks for it.
    canvas.transform().SetParent(&overlay.transform());
    overlay.AddComponent<IphoneXDiagram>();
    return canvas;
}

TEST(IphoneXDiagramTest, ShowsItsCanvasOnlyOnScreensShapedLikeTheIphoneX) {
    const struct {
        int width, height;
        bool shown;
    } cases[] = {
        {1125, 2436, true},   // 2.165 rounds to 2.17
        {1080, 2340, true},   // 2.1667, the same at two decimals
        {1080, 1920, false},  // 1.78
        {1242, 2688, false},  // 2.164 rounds to 2.16
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // A new world for each row lets the screen size be set before the diagram exists.
        testing_support::TestWorld world;
        world.engine().screen().SetSize(c.width, c.height);
        engine::ui::Canvas& canvas = MakeDiagram(world);
        // The canvas starts in the opposite of the expected state, so the check passes only if the
        // component sets the flag itself, in either direction.
        canvas.SetEnabled(!c.shown);
        world.Step();
        EXPECT_EQ(canvas.enabled(), c.shown);
    }
}

TEST(IphoneXDiagramTest, FollowsTheScreenWhenItChanges) {
    testing_support::TestWorld world;
    world.engine().screen().SetSize(1080, 1920);
    engine::ui::Canvas& canvas = MakeDiagram(world);
    world.Step();
    EXPECT_FALSE(canvas.enabled());
    // The same diagram stays in place across the change, so deciding once at its start would not
    // be enough.
    world.engine().screen().SetSize(1125, 2436);
    world.Step();
    EXPECT_TRUE(canvas.enabled());
}

TEST(SimpleRotatorTest, TurnsAtItsSpeedInTheChosenCallbackOnly) {
    for (const eUpdateType type : {eUpdateType::Update, eUpdateType::FixedUpdate, eUpdateType::LateUpdate}) {
        SCOPED_TRACE(static_cast<int>(type));
        testing_support::TestWorld world;
        SimpleRotator& rotator = world.Create("Fan").AddComponent<SimpleRotator>();
        rotator.UpdateType = type;
        rotator.Speed = 45.0f;
        // The length of the vector counts: 45 degrees times 2 gives 90 degrees in the one second
        // stepped. A vector reduced to unit length would give 45.
        rotator.RotationVector = {0.0f, 2.0f, 0.0f};
        world.StepSeconds(1.0);
        const float turned = glm::degrees(glm::angle(rotator.transform().localRotation()));
        // Turning in a second callback as well would about double the angle and miss the 2 degree
        // tolerance. The sign of the axis below confirms the direction.
        EXPECT_NEAR(turned, 90.0f, 2.0f);
        EXPECT_NEAR(glm::axis(rotator.transform().localRotation()).y, 1.0f, 1e-4f);
    }
}

TEST(UVPannerTest, ScrollsItsOwnCopyOfTheMeshAndLeavesTheSharedOneAlone) {
    testing_support::TestWorld world;
    auto shared = std::make_shared<engine::Mesh>("Belt");
    shared->SetPositions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    shared->SetUvs({{0, 0}, {1, 0}, {0, 1}});
    shared->SetIndices({0, 1, 2});
    auto material = std::make_shared<engine::Material>();
    // A second renderer on the same mesh shows whether the panner's change reaches other users of
    // it.
    auto& other = world.Create("OtherBelt").AddComponent<engine::MeshRenderer>(shared, material);
    auto& renderer = world.Create("Belt").AddComponent<engine::MeshRenderer>(shared, material);
    auto& panner = renderer.gameObject().AddComponent<UVPanner>();
    panner.Renderer = &renderer;
    // After t seconds u should be 2 * u + 0.5 * t and v should be 3 * v. At one second the three
    // points have u of about 0.5, 2.5 and 0.5, and only the third has a v other than 0, namely 3.
    panner.UVScale = {2.0f, 3.0f};
    panner.UVPanDirection = {1.0f, 0.0f};
    panner.AnimationSpeed = 0.5f;

    world.StepSeconds(1.0);
    // An assertion, because the checks on the copy below mean nothing if the renderer still uses
    // the shared mesh.
    ASSERT_NE(renderer.sharedMesh(), shared);
    EXPECT_EQ(other.sharedMesh(), shared);
    EXPECT_EQ(shared->uvs(), (std::vector<glm::vec2>{{0, 0}, {1, 0}, {0, 1}}));
    EXPECT_EQ(renderer.sharedMesh()->positions(), shared->positions());
    const std::vector<glm::vec2>& uvs = renderer.sharedMesh()->uvs();
    ASSERT_EQ(uvs.size(), 3u);
    // Scaled once, then moved 0.5 a second.
    const float moved = uvs[0].x;
    EXPECT_NEAR(moved, 0.5f, 0.02f);
    // Using the measured shift instead of 0.5 takes the frame timing out of the comparison, so the
    // tolerance can be tight. Scaling applied again on each frame would push the distance between
    // the two points beyond 2.
    EXPECT_NEAR(uvs[1].x, 2.0f + moved, 1e-5f);
    EXPECT_NEAR(uvs[2].y, 3.0f, 1e-5f);
    EXPECT_NE(renderer.sharedMesh()->version(), shared->version());
}

}  // namespace
