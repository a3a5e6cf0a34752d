/*
 * Checks the plan that the renderer makes for a frame, without drawing any pixels: which renderers
 * each view keeps, their order, how they are grouped into draw calls, and the views, outlines and
 * lighting that go with them. Tests place cubes in front of a camera, call RenderFrame and read
 * the result from lastFrame and stats. Changes to the scene show up only after the next
 * RenderFrame, so the helpers Drawn and Batches each render before they read.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/mesh/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"
#include "tests/engine/mesh/MeshChecks.h"
#include "tests/support/TestWorld.h"

using engine::Camera;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::TestWorld;

namespace {

// Each call makes a new material, so cubes have to be given the same pointer to share one.
std::shared_ptr<Material> Transparent(std::string name) {
    auto material = std::make_shared<Material>(std::move(name));
    material->SetTransparent(true);
    return material;
}

// A camera at the origin looking along +Z over a scene of unit cubes, drawn by the null renderer.
class FramePlanTest : public testing::Test {
protected:
    FramePlanTest() { camera = &world.Create("camera").AddComponent<Camera>(); }

    // Cubes share one mesh, and also the opaque material unless another is passed, so cubes made
    // without a material can fall into one batch. The world owns the returned renderer.
    MeshRenderer& Cube(const std::string& name, const glm::vec3& position,
                       std::shared_ptr<Material> material = nullptr) {
        GameObject& object = world.Create(name);
        object.transform().SetPosition(position);
        return object.AddComponent<MeshRenderer>(cube, material ? std::move(material) : opaque);
    }

    // The view that draws the screen is planned after those that draw to textures, so it is the
    // last one. A frame with an enabled screen camera must have been rendered first.
    const engine::ViewPlan& ScreenView() {
        const auto& views = renderer.lastFrame().views;
        EXPECT_FALSE(views.empty());
        return views.back();
    }

    // Renders a new frame and returns the object names in drawing order.
    std::vector<std::string> Drawn() {
        renderer.RenderFrame();
        std::vector<std::string> names;
        for (const engine::DrawItem& item : ScreenView().items)
            names.push_back(item.renderer->gameObject().name());
        return names;
    }

    // Each batch as its renderers' names.
    std::vector<std::vector<std::string>> Batches() {
        renderer.RenderFrame();
        const engine::ViewPlan& view = ScreenView();
        std::vector<std::vector<std::string>> batches;
        // A batch is a run in the view's sorted item list: with firstItem 2 and itemCount 3 it
        // holds items 2, 3 and 4.
        for (const engine::DrawBatch& batch : view.batches) {
            auto& names = batches.emplace_back();
            for (std::uint32_t i = 0; i < batch.itemCount; ++i)
                names.push_back(view.items[batch.firstItem + i].renderer->gameObject().name());
        }
        return batches;
    }

    TestWorld world;
    engine::Renderer& renderer = world.engine().renderer();
    Camera* camera = nullptr;
    std::shared_ptr<engine::Mesh> cube = std::make_shared<engine::Mesh>(engine::MakeBox());
    std::shared_ptr<Material> opaque = std::make_shared<Material>("opaque");
};

struct HiddenCase {
    const char* name;
    std::function<void(MeshRenderer&, Camera&)> hide;
};

// GoogleTest finds this by its argument type and uses it to print the parameter. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const HiddenCase& hidden, std::ostream* out) {
    *out << hidden.name;
}

class HiddenRendererTest : public FramePlanTest, public testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenRendererTest, IsNotDrawnWhileTheOneBesideItIs) {
    // The visible cube proves that the frame was really drawn; an empty list alone could also mean
    // that nothing worked.
    Cube("shown", {-1, 0, 5});
    MeshRenderer& hidden = Cube("hidden", {1, 0, 5});
    GetParam().hide(hidden, *camera);
    EXPECT_THAT(Drawn(), ElementsAre("shown"));
}

// The last argument names each test after its case. Those names must be unique and free of spaces,
// hence the spelling of "BehindTheCamera".
INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenRendererTest,
    testing::Values(
        HiddenCase{"Disabled", [](MeshRenderer& r, Camera&) { r.SetEnabled(false); }},
        HiddenCase{"ObjectInactive", [](MeshRenderer& r, Camera&) { r.gameObject().SetActive(false); }},
        HiddenCase{"NoMesh", [](MeshRenderer& r, Camera&) { r.SetSharedMesh(nullptr); }},
        HiddenCase{"NoMaterial", [](MeshRenderer& r, Camera&) { r.SetSharedMaterial(nullptr); }},
        HiddenCase{"BehindTheCamera",
                   [](MeshRenderer& r, Camera&) {
                       r.transform().SetPosition({0, 0, -5});
                   }},
        HiddenCase{"OffToTheSide",
                   [](MeshRenderer& r, Camera&) {
                       // At 5 ahead the view reaches only about 5.1 to each side.
                       r.transform().SetPosition({40, 0, 5});
                   }},
        HiddenCase{"PastTheFarPlane",
                   [](MeshRenderer& r, Camera& c) {
                       c.SetFarClipPlane(100.0f);
                       // The unit cube spans 101.5 to 102.5, so no part of it reaches back over
                       // the far plane at 100.
                       r.transform().SetPosition({0, 0, 102});
                   }},
        HiddenCase{"LayerNotSeen",
                   [](MeshRenderer& r, Camera& c) {
                       r.gameObject().SetLayer(4);
                       // Every layer bit is set but bit 4, the layer the object was just put on.
                       c.SetCullingMask(~(1u << 4));
                   }},
        HiddenCase{"Destroyed",
                   [](MeshRenderer& r, Camera&) { r.gameObject().scene().world().DestroyImmediate(r); }}),
    [](const testing::TestParamInfo<HiddenCase>& info) { return info.param.name; });

TEST_F(FramePlanTest, CulledRenderersAreCountedAndABigOneAtTheEdgeIsKept) {
    // Scaled to 10 wide, the cube spans x from 3 to 13, while the view at that depth ends near 5.
    // Culling by the centre alone would drop it.
    Cube("wide", {8, 0, 5})
        .transform()
        .SetLocalScale({10, 1, 1});  // its centre is outside, its left end inside
    Cube("gone", {-40, 0, 5});
    EXPECT_THAT(Drawn(), ElementsAre("wide"));
    EXPECT_EQ(renderer.stats().renderersCulled, 1u);
}

// The components exist before the new renderer does, so it has to find them by itself instead of
// being told when they are enabled.
TEST(RendererStartTest, FindsWhatWasEnabledBeforeItStarted) {
    TestWorld world;
    GameObject& early = world.Create("early");
    early.transform().SetPosition({0, 0, 5});
    early.AddComponent<MeshRenderer>(std::make_shared<engine::Mesh>(engine::MakeBox()),
                                     std::make_shared<Material>());
    // Disabled before the renderer starts, so it must stay out of the registry: the count below is
    // 1, not 2.
    world.Create("switched off").AddComponent<MeshRenderer>().SetEnabled(false);
    world.Create("eye").AddComponent<Camera>();
    engine::Engine& running = world.engine();
    running.ReplaceRenderer([&running]() -> std::unique_ptr<engine::Renderer> {
        return std::make_unique<engine::NullRenderer>(running.scenes(), running.screen(), running.log());
    });
    // Fetched after the replacement, because a reference taken earlier would name the renderer
    // that was replaced.
    engine::Renderer& renderer = running.renderer();
    EXPECT_EQ(renderer.registry().meshRenderers().size(), 1u);
    renderer.RenderFrame();
    ASSERT_EQ(renderer.lastFrame().views.size(), 1u);
    EXPECT_EQ(renderer.lastFrame().views[0].items.size(), 1u);
}

TEST_F(FramePlanTest, OpaqueDrawsNearestFirstAndTransparentFarthestFirstAfterIt) {
    // Separate materials keep the cubes from being grouped, which leaves distance alone to set the
    // order.
    Cube("far", {0, 0, 30}, std::make_shared<Material>("a"));
    Cube("near", {0, 0, 3}, std::make_shared<Material>("b"));
    Cube("middle", {0, 0, 10}, std::make_shared<Material>("c"));
    // At 2 ahead this is the nearest cube of all, yet it comes last: transparent surfaces blend
    // over what is already drawn, so the opaque ones go first and the farther glass before the
    // nearer.
    Cube("glass near", {0, 1, 2}, Transparent("d"));
    Cube("glass far", {0, 1, 20}, Transparent("e"));
    EXPECT_THAT(Drawn(), ElementsAre("near", "middle", "far", "glass far", "glass near"));
}

TEST_F(FramePlanTest, RenderQueueComesBeforeDistance) {
    auto background = std::make_shared<Material>("background");
    background->SetRenderQueue(1000);
    auto overlay = Transparent("overlay");
    overlay->SetRenderQueue(4000);
    // At 50 it is farther than the glass at 20 and would come before it by distance. Its queue of
    // 4000 puts it last.
    Cube("overlay far", {0, 0, 50}, overlay);
    Cube("near", {0, 0, 3});
    Cube("background far", {0, 0, 60}, background);
    Cube("glass", {0, 0, 20}, Transparent("glass"));
    EXPECT_THAT(Drawn(), ElementsAre("background far", "near", "glass", "overlay far"));
    // Dropping the override brings back the default queue of an opaque material.
    background->ResetRenderQueue();
    EXPECT_EQ(background->renderQueue(), Material::kGeometryQueue);
}

TEST_F(FramePlanTest, OpaqueRunsOfOneMeshAndMaterialDrawTogetherNearestRunFirst) {
    auto other = std::make_shared<Material>("other");
    // Sorting by distance alone would alternate the materials and need four draw calls. Grouped,
    // the shared material's run starts at 5 and the other's at 8, so the shared one goes first.
    Cube("a far", {0, 0, 40});
    Cube("b middle", {1, 0, 8}, other);
    Cube("a near", {-1, 0, 5});
    Cube("b far", {2, 0, 50}, other);
    EXPECT_THAT(Batches(), ElementsAre(ElementsAre("a near", "a far"), ElementsAre("b middle", "b far")));
    EXPECT_EQ(renderer.stats().drawCalls, 2);
    // Triangles are counted for every cube drawn, not once per draw call.
    EXPECT_EQ(renderer.stats().triangles, 4 * cube->triangleCount());
}

TEST_F(FramePlanTest, TransparentRunsMergeOnlyWhenNextToEachOther) {
    auto glass = Transparent("glass");
    auto smoke = Transparent("smoke");
    Cube("glass 30", {0, 0, 30}, glass);
    Cube("glass 25", {0, 0, 25}, glass);
    Cube("smoke 20", {0, 0, 20}, smoke);
    // It shares a material with the first two but cannot join them: the smoke at 20 lies between
    // and has to be blended before it.
    Cube("glass 10", {0, 0, 10}, glass);
    EXPECT_THAT(Batches(), ElementsAre(ElementsAre("glass 30", "glass 25"), ElementsAre("smoke 20"),
                                       ElementsAre("glass 10")));
}

TEST_F(FramePlanTest, MirroredRenderersDrawApartFromTheOthers) {
    Cube("plain", {0, 0, 5});
    // A negative scale on one axis reverses the winding of the triangles, so this cube cannot
    // share a draw call with the plain one although mesh and material are the same.
    Cube("mirrored", {1, 0, 6}).transform().SetLocalScale({-1, 1, 1});
    renderer.RenderFrame();
    // An assertion that ends the test, since the lines below index both batches.
    ASSERT_EQ(ScreenView().batches.size(), 2u);
    EXPECT_FALSE(ScreenView().batches[0].mirrored);
    EXPECT_TRUE(ScreenView().batches[1].mirrored);
}

TEST_F(FramePlanTest, RenderTargetsDrawFirstByDepthAndOnlyTheDeepestScreenCameraDrawsTheScreen) {
    // The return type has to be spelled out; without it the lambda would return the camera by
    // value and not by reference.
    const auto addCamera = [&](const char* name, float depth, bool toTexture) -> Camera& {
        Camera& added = world.Create(name).AddComponent<Camera>();
        added.SetDepth(depth);
        if (toTexture) added.SetTargetTexture(std::make_shared<engine::Texture>(name, 32, 32));
        return added;
    };
    // Depth orders the texture views among themselves, -1 before 5, and both precede the screen
    // view although its depth is only 2. The fixture's own camera loses to that depth and gets no
    // view, and the disabled one does not compete.
    addCamera("texture late", 5, true);
    addCamera("texture early", -1, true);
    addCamera("screen top", 2, false);
    addCamera("disabled top", 9, false).SetEnabled(false);
    renderer.RenderFrame();
    std::vector<std::string> order;
    for (const engine::ViewPlan& view : renderer.lastFrame().views)
        order.push_back(view.camera->gameObject().name());
    EXPECT_THAT(order, ElementsAre("texture early", "texture late", "screen top"));
    EXPECT_EQ(renderer.lastFrame().views[0].targetSize, glm::ivec2(32, 32));
    // A null target stands for the screen.
    EXPECT_EQ(renderer.lastFrame().views[2].target, nullptr);
    EXPECT_EQ(renderer.stats().views, 3);
}

TEST_F(FramePlanTest, ViewTakesItsClearColourFromTheSkyOrTheCamera) {
    renderer.settings().skyColor = {0.1f, 0.2f, 0.3f};
    renderer.RenderFrame();
    // With the default clear flags the sky colour is used, with an alpha of 1 added.
    EXPECT_EQ(ScreenView().clearColor, glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({1, 0, 0, 1});
    renderer.RenderFrame();
    EXPECT_EQ(ScreenView().clearColor, glm::vec4(1, 0, 0, 1));
    camera->SetRect({0, 0, 0.5f, 1});
    renderer.RenderFrame();
    // Half of 1280 across and the full 720 up, in pixels.
    EXPECT_EQ(ScreenView().viewport, glm::ivec4(0, 0, 640, 720));
}

TEST_F(FramePlanTest, WithoutCamerasNothingIsPlannedButTheInterface) {
    camera->SetEnabled(false);
    Cube("unseen", {0, 0, 5});
    engine::UiDrawList interface;
    const glm::vec2 corners[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    interface.AddQuad(nullptr, corners, uvs, glm::vec4(1.0f));
    renderer.RenderFrame(&interface);
    EXPECT_THAT(renderer.lastFrame().views, IsEmpty());
    EXPECT_FALSE(renderer.lastFrame().hasScreenCamera);
    // The single interface quad is counted both in the total and in the interface's own number.
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    EXPECT_EQ(renderer.stats().interfaceDrawCalls, 1);
}

TEST_F(FramePlanTest, OutlinesFollowTheirObjectAndItsChildrenWhenSeen) {
    MeshRenderer& body = Cube("body", {0, 0, 5});
    GameObject& lid = world.Create("lid", &body.transform());
    lid.AddComponent<MeshRenderer>(cube, opaque);
    Cube("plain", {2, 0, 5});
    engine::Outline& outline = body.gameObject().AddComponent<engine::Outline>();
    outline.SetWidth(0.1f);
    renderer.RenderFrame();
    std::vector<std::string> outlined;
    // An outline refers to its renderer by index into the same view's items, so it can exist only
    // for something that view draws.
    for (const engine::OutlineDraw& draw : ScreenView().outlines) {
        outlined.push_back(ScreenView().items[draw.item].renderer->gameObject().name());
        EXPECT_EQ(draw.width, 0.1f);
    }
    // The order of the outlines is left open. The plain cube must not appear, as it is neither the
    // outlined object nor its child.
    EXPECT_THAT(outlined, testing::UnorderedElementsAre("body", "lid"));
    EXPECT_EQ(renderer.stats().outlineDrawCalls, 2);

    body.transform().SetPosition({0, 0, -20});  // out of sight, and its outline with it
    renderer.RenderFrame();
    EXPECT_THAT(ScreenView().outlines, IsEmpty());
    // Brought back into view first, so that the empty list below can come only from the disabled
    // outline.
    body.transform().SetPosition({0, 0, 5});
    outline.SetEnabled(false);
    renderer.RenderFrame();
    EXPECT_THAT(ScreenView().outlines, IsEmpty());
}

TEST_F(FramePlanTest, BrokenMeshIsReportedOnceAndNotDrawn) {
    auto broken = std::make_shared<engine::Mesh>("broken");
    broken->SetPositions({{0, 0, 0}});
    // The mesh has one vertex, so index 0 is the only valid one and 3 points past the end.
    broken->SetIndices({0, 0, 3});
    Cube("bad", {0, 0, 5}).SetSharedMesh(broken);
    Cube("good", {1, 0, 5});
    EXPECT_THAT(Drawn(), ElementsAre("good"));
    // A second frame, to show that the report is not repeated while the mesh stays broken.
    EXPECT_THAT(Drawn(), ElementsAre("good"));
    int reports = 0;
    for (const auto& line : world.logs().Lines())
        reports += line.text.find("'broken'") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reports, 1);

    // Changing the indices must make the renderer look at the mesh again and not hold on to its
    // earlier verdict.
    broken->SetIndices({0, 0, 0});  // mended
    EXPECT_THAT(Drawn(), testing::UnorderedElementsAre("good", "bad"));
}

TEST_F(FramePlanTest, BrightestLightIsTheSunShiningAlongItsForwardAxis) {
    GameObject& dim = world.Create("dim");
    dim.AddComponent<engine::Light>().SetIntensity(0.2f);
    GameObject& bright = world.Create("bright");
    bright.transform().SetEulerAngles({90, 0, 0});  // straight down
    engine::Light& sun = bright.AddComponent<engine::Light>();
    sun.SetIntensity(2.0f);
    sun.SetColor({1, 0.5f, 0.25f});
    renderer.RenderFrame();
    const engine::SceneLighting& lighting = renderer.lastFrame().lighting;
    ASSERT_TRUE(lighting.hasSun);
    // The light shines along its forward axis, here (0, -1, 0), and the direction toward the sun
    // is the opposite.
    testing_support::ExpectVec3Near(lighting.towardSun, {0, 1, 0}, 1e-5f);
    // Colour times intensity: (1, 0.5, 0.25) * 2.
    testing_support::ExpectVec3Near(lighting.sunColor, {2, 1, 0.5f}, 1e-6f);
    sun.SetEnabled(false);
    // Both lights have to go, or the dim one would become the sun.
    dim.SetActive(false);
    renderer.RenderFrame();
    EXPECT_FALSE(renderer.lastFrame().lighting.hasSun);
}

}  // namespace
