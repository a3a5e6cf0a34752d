/*
 * Draws small scenes through the OpenGL renderer in a real window and compares the pixels read
 * back with colours and positions worked out by hand. The fixture opens the window first, gives
 * the engine the OpenGL renderer, and sets up one screen camera and one sun that the tests adjust.
 * A typical test adds objects, calls Draw, which renders a frame and reads the screen, and then
 * samples pixels or the renderer's counters for that frame. World points are turned into pixels
 * through the same camera that draws them. Two tests work on the texture and mesh caches directly
 * and use the fixture only for its context.
 */
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/mesh/CombineMeshes.h"
#include "engine/mesh/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/UseOpenGl.h"
#include "engine/window/Window.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestWorld.h"

using engine::Camera;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using testing_support::TestWorld;

namespace {

constexpr glm::vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Red sits in the top byte of a packed pixel and alpha in the lowest, which is dropped: 0xFF0000FF
// gives (255, 0, 0). The channels come back as signed ints so that callers can subtract them and
// get a negative difference.
glm::ivec3 Rgb(const engine::Image& image, int x, int y) {
    const std::uint32_t pixel = image.Pixel(x, y);
    return glm::ivec3(pixel >> 24, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF);
}

// Each channel has to be within the tolerance by itself, so a failure names the channel that is
// off. A tolerance of 0 asks for the exact colour. A mismatch is recorded without ending the test,
// so later samples are still reported.
void ExpectColorNear(const engine::Image& image, const glm::ivec2& at, const glm::ivec3& expected,
                     int tolerance = 3) {
    const glm::ivec3 actual = Rgb(image, at.x, at.y);
    EXPECT_LE(glm::abs(actual - expected).x, tolerance)
        << "red at " << at.x << "," << at.y << " is " << actual.x;
    EXPECT_LE(glm::abs(actual - expected).y, tolerance)
        << "green at " << at.x << "," << at.y << " is " << actual.y;
    EXPECT_LE(glm::abs(actual - expected).z, tolerance)
        << "blue at " << at.x << "," << at.y << " is " << actual.z;
}

// A real window and OpenGL context (Mesa's software renderer under Xvfb), a running engine, and the OpenGL
// renderer drawing its scene.
class GlRendererTest : public testing::Test {
protected:
    // Interface quads and sample points below are absolute pixels in a window of this size. The
    // quad showing the render target reaches x 264, for instance, so a narrower window would cut
    // it off.
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    void SetUp() override {
        std::string failure;
        window = engine::Window::Open(
            {.title = "GL renderer test", .width = kWidth, .height = kHeight, .resizable = false}, failure);
        ASSERT_NE(window, nullptr) << failure << " (these tests need a display: run them under xvfb-run)";
        // The screen takes the size the window really got, which a display may make different from
        // the one asked for.
        const glm::ivec2 pixels = window->drawableSize();
        world.engine().screen().SetSize(pixels.x, pixels.y);
        // The engine owns the renderer and this is only a borrowed pointer to it. The window must
        // already be open, since its context is the one the renderer works in.
        renderer = engine::UseOpenGl(world.engine(), failure);
        ASSERT_NE(renderer, nullptr) << failure;
        // A fifth of full red is 0.2 * 255 = 51, the figure expected of red cubes wherever a test
        // switches the sun off.
        renderer->settings().ambientColor = glm::vec3(0.2f);

        // The camera is left where it is created, looking along positive z, so an object at (0, 0,
        // z) lands on the centre pixel. Tests rely on this when they sample `centre`.
        camera = &world.Create("camera").AddComponent<Camera>();
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(kBlue);
        GameObject& sun = world.Create("sun");
        sun.transform().SetEulerAngles(glm::vec3(30.0f, 0.0f, 0.0f));  // down and away from the camera
        light = &sun.AddComponent<engine::Light>();
        light->SetColor(glm::vec3(1.0f));
    }

    // GoogleTest runs this even after an ASSERT in SetUp has failed, so the window and the
    // renderer may both be null here.
    void TearDown() override {
        // Replacing the renderer destroys the OpenGL one while the window still holds the context
        // in which its GL objects must be deleted. Closing the window first would leave those
        // deletions without a context.
        world.engine().ReplaceRenderer([] { return nullptr; });  // the null renderer takes over
        renderer = nullptr;
        window.reset();
    }

    // The mesh is shared by the cubes, but each call makes a material of its own, so a test can
    // change one cube's colour or emission without touching another's.
    MeshRenderer& AddCube(const glm::vec3& position, const glm::vec4& color = kRed) {
        GameObject& cube = world.Create("cube");
        cube.transform().SetPosition(position);
        return cube.AddComponent<MeshRenderer>(cubeMesh, std::make_shared<Material>("cube", color));
    }

    // A red cube that only `target` shows, drawn into it by a camera of its own on a black background.
    Camera& AddCubeOnlyTargetSees(const std::shared_ptr<engine::Texture>& target) {
        constexpr int kOnlyForTarget = 3;
        AddCube(glm::vec3(0.0f, 0.0f, 3.0f)).gameObject().SetLayer(kOnlyForTarget);
        // Clears bit 3 alone, so the screen camera still sees the other layers. The target camera
        // keeps its default mask and also stands at the origin, which puts the cube in the middle
        // of the target. The changed mask stays in force for the rest of the test.
        camera->SetCullingMask(~(1u << kOnlyForTarget));
        Camera& targetCamera = world.Create("target camera").AddComponent<Camera>();
        targetCamera.SetTargetTexture(target);
        targetCamera.SetClearFlags(engine::CameraClearFlags::SolidColor);
        targetCamera.SetBackgroundColor({0, 0, 0, 1});
        return targetCamera;
    }

    // Renders one frame and reads it back, so the renderer's stats afterwards belong to that
    // frame. A null interface draws the scene alone. If nothing can be read, the test is marked as
    // failed and goes on with an empty image.
    engine::Image Draw(const engine::UiDrawList* interface = nullptr) {
        renderer->RenderFrame(interface);
        std::optional<engine::Image> image = renderer->ReadScreen();
        EXPECT_TRUE(image.has_value());
        return image.value_or(engine::Image{});
    }

    glm::ivec2 ScreenPixelOf(const glm::vec3& world) const {
        // The parameter hides the fixture's `world` in here. Flooring picks the pixel that
        // contains the point, also left of or below the screen: -0.3 becomes -1, where a plain
        // cast would give 0 and name a pixel on the screen.
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        return glm::ivec2(glm::floor(glm::vec2(screen)));
    }

    static void AddQuad(engine::UiDrawList& list, const engine::Texture* texture, const glm::vec2& min,
                        const glm::vec2& max, const glm::vec4& color) {
        // Corners and texture coordinates go round in the same order, starting at `min`. Texture
        // (0, 0) therefore lies on the lower left corner, as y grows upwards both on the screen
        // and in the texture. A null texture gives a quad of plain colour.
        const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
        const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        list.AddQuad(texture, corners, uvs, color);
    }

    const glm::ivec2 centre{kWidth / 2, kHeight / 2};
    // Members are destroyed last to first, which by itself would close the window before the world
    // and the renderer its engine owns. TearDown has already put that in the right order by then.
    TestWorld world;
    std::unique_ptr<engine::Window> window;
    engine::GlRenderer* renderer = nullptr;  // the engine's; it goes before the window's context
    Camera* camera = nullptr;
    engine::Light* light = nullptr;
    // A box with sides of 1, so a cube at z 3 has its near face at 2.5, the depth many sample
    // points are worked out from. Changing this mesh in place changes each cube made by AddCube.
    std::shared_ptr<engine::Mesh> cubeMesh = std::make_shared<engine::Mesh>(engine::MakeBox());
};

TEST_F(GlRendererTest, RedCubeIsLitInTheMiddleWithTheClearColourAroundIt) {
    AddCube(glm::vec3(0.0f, 0.0f, 3.0f)).transform().SetEulerAngles(glm::vec3(20.0f, 30.0f, 0.0f));
    const engine::Image lit = Draw();
    // Stops here if the picture has another width, since the positions sampled below would then
    // mean something else.
    ASSERT_EQ(lit.width, kWidth);
    const glm::ivec3 litCentre = Rgb(lit, centre.x, centre.y);
    // The bound lies well above the 51 that ambient light alone gives, so passing it takes the
    // sun's light as well.
    EXPECT_GT(litCentre.r, 120);
    EXPECT_LT(litCentre.g, 10);
    EXPECT_LT(litCentre.b, 10);
    ExpectColorNear(lit, {0, 0}, {0, 0, 255}, 0);
    ExpectColorNear(lit, {kWidth - 1, kHeight - 1}, {0, 0, 255}, 0);

    // Without the sun only the ambient light is left: a fifth of the red.
    light->SetEnabled(false);
    const engine::Image unlit = Draw();
    ExpectColorNear(unlit, centre, {51, 0, 0}, 3);
    EXPECT_GT(litCentre.r, Rgb(unlit, centre.x, centre.y).r + 60);
}

TEST_F(GlRendererTest, MirroredCubeStillShowsItsOutsideFaces) {
    MeshRenderer& cube = AddCube(glm::vec3(0.0f, 0.0f, 3.0f));
    // A negative scale on one axis mirrors the cube and so reverses the winding of its triangles
    // as seen from the camera.
    cube.transform().SetLocalScale(glm::vec3(-1.0f, 1.0f, 1.0f));
    light->SetEnabled(false);
    // Were the winding not turned, the outside faces would be culled and the red cube's inside far face
    // would show, behind the near face of this blue cube.
    AddCube(glm::vec3(0.0f, 0.0f, 3.6f), kBlue);
    // The blue cube's near face at 3.6 - 0.5 = 3.1 lies between the red cube's near face at 2.5
    // and its far face at 3.5. Culling the wrong side would therefore show ambient blue, (0, 0,
    // 51), instead of red.
    ExpectColorNear(Draw(), centre, {51, 0, 0}, 3);
}

TEST_F(GlRendererTest, InterfaceDrawsOnTopAtItsPixelsWithItsTextureTheRightWayUp) {
    AddCube(glm::vec3(0.0f, 0.0f, 3.0f));
    engine::Texture texture("checker", 2, 2);
    // Without filtering, each of the four texels fills a clean 20 by 20 quarter of the 40 pixel
    // quad below, so samples inside a quarter are not mixed with its neighbours.
    texture.SetFilterNearest(true);
    texture.SetPixel(0, 0, 0xFF0000FF);  // bottom-left red
    texture.SetPixel(1, 0, 0x00FF00FF);  // bottom-right green
    texture.SetPixel(0, 1, 0x0000FFFF);  // top-left blue
    texture.SetPixel(1, 1, 0xFFFFFFFF);
    engine::UiDrawList list;
    AddQuad(list, nullptr, {10, 10}, {50, 30}, {0, 1, 0, 1});
    AddQuad(list, &texture, {100, 100}, {140, 140}, glm::vec4(1.0f));
    AddQuad(list, nullptr, {centre.x - 5.0f, centre.y - 5.0f}, {centre.x + 5.0f, centre.y + 5.0f},
            {1, 1, 1, 0.5f});

    const engine::Image image = Draw(&list);
    ExpectColorNear(image, {30, 20}, {0, 255, 0});
    ExpectColorNear(image, {30, 40}, {0, 0, 255});  // above the quad: the clear colour
    ExpectColorNear(image, {110, 110}, {255, 0, 0});
    ExpectColorNear(image, {130, 110}, {0, 255, 0});
    ExpectColorNear(image, {110, 130}, {0, 0, 255});
    ExpectColorNear(image, {130, 130}, {255, 255, 255});
    // Half-transparent white over the lit red cube.
    const glm::ivec3 blended = Rgb(image, centre.x, centre.y);
    // Half of white adds about 128 to half of the cube's lit red. With a red above 120 that makes
    // at least 188, while green gets only the 128 from the white.
    EXPECT_GT(blended.r, 180);
    EXPECT_NEAR(blended.g, 128, 3);
    // The textured quad lies between two plain ones, and the order of the list decides what covers
    // what, so the two plain quads are not joined into one call.
    EXPECT_EQ(renderer->stats().interfaceDrawCalls, 3);

    // Unchanged, nothing is sent again; edited, the texture is uploaded once more.
    Draw(&list);
    // The counter is for the last frame only, so nought means the texture's copy from the first
    // Draw was used again.
    EXPECT_EQ(renderer->stats().uploads, 0);
    texture.SetPixel(0, 0, 0xFFFF00FF);
    const engine::Image edited = Draw(&list);
    EXPECT_EQ(renderer->stats().uploads, 1);
    ExpectColorNear(edited, {110, 110}, {255, 255, 0});
    // Edited at another size, it gets storage of that size: the whole quad shows the one new pixel.
    texture.Resize(1, 1);
    // The list is not rebuilt after the resize. It refers to the texture itself, and its
    // coordinates run from 0 to 1 whatever the size, so the old quad shows the new pixel.
    texture.SetPixel(0, 0, 0x00FFFFFF);
    const engine::Image resized = Draw(&list);
    ExpectColorNear(resized, {110, 110}, {0, 255, 255});
    ExpectColorNear(resized, {130, 130}, {0, 255, 255});
}

TEST_F(GlRendererTest, APanelOverTheWholeScreenHidesTheViewWhichIsNotDrawnButKeptReady) {
    AddCube(glm::vec3(0.0f, 0.0f, 3.0f));
    engine::Texture badge("badge", 1, 1);
    badge.SetPixel(0, 0, 0xFFFF00FF);
    engine::UiDrawList hud;
    AddQuad(hud, &badge, {10, 200}, {30, 220}, glm::vec4(1.0f));
    // Copying `hud` first puts the badge beneath the green panel. The white quad added later lies
    // above the panel, so the covering quad is found even though it is neither first nor last in
    // the list.
    engine::UiDrawList splash = hud;
    AddQuad(splash, nullptr, {0, 0}, {kWidth, kHeight}, {0, 1, 0, 1});
    AddQuad(splash, nullptr, {10, 10}, {50, 30}, {1, 1, 1, 1});
    const engine::Image covered = Draw(&splash);
    ExpectColorNear(covered, centre, {0, 255, 0});
    ExpectColorNear(covered, {30, 20}, {255, 255, 255});
    // If the interface's calls are all the calls there are, the scene's view was skipped. The
    // triangle count leaves interface quads out, which is why it can be 0 while three quads are
    // drawn.
    EXPECT_EQ(renderer->stats().drawCalls, renderer->stats().interfaceDrawCalls);
    EXPECT_EQ(renderer->stats().triangles, 0u);
    EXPECT_EQ(renderer->stats().uploads, 2) << "the cube and the badge are sent while covered";

    // Covered for longer than an unused copy is kept, the cube and the badge show at once, sending nothing.
    for (std::uint64_t frame = 0; frame <= engine::GlMeshCache::kFramesKeptUnused; ++frame)
        renderer->RenderFrame(&splash);
    const engine::Image lifted = Draw(&hud);
    EXPECT_EQ(renderer->stats().uploads, 0);
    EXPECT_GT(Rgb(lifted, centre.x, centre.y).r, 150);
    ExpectColorNear(lifted, {20, 210}, {255, 255, 0});

    // Over a see-through panel the view is drawn.
    engine::UiDrawList veil;
    // The panel covers the same area as before, but at half alpha the scene shows through it, so
    // the view cannot be skipped.
    AddQuad(veil, nullptr, {0, 0}, {kWidth, kHeight}, {0, 1, 0, 0.5f});
    Draw(&veil);
    EXPECT_GT(renderer->stats().triangles, 0u);
}

TEST_F(GlRendererTest, MaterialTextureLiesOnTheMeshTheRightWayUp) {
    auto texture = std::make_shared<engine::Texture>("quadrants", 2, 2);
    texture->SetFilterNearest(true);
    texture->SetPixel(0, 0, 0xFF0000FF);
    texture->SetPixel(1, 0, 0x00FF00FF);
    texture->SetPixel(0, 1, 0x0000FFFF);
    texture->SetPixel(1, 1, 0xFFFFFFFF);
    auto material = std::make_shared<Material>("poster");
    material->SetTexture(texture);
    // Unlit leaves out both the sun and the ambient light, so the texture's colours reach the
    // screen unchanged and can be compared with a tolerance of 0.
    material->SetFloat("unlit", 1.0f);
    GameObject& poster = world.Create("poster");
    poster.transform().SetPosition({0.0f, 0.0f, 2.0f});
    poster.transform().SetEulerAngles({-90.0f, 0.0f, 0.0f});  // facing the camera, its texture's top up
    poster.AddComponent<MeshRenderer>(std::make_shared<engine::Mesh>(engine::MakePlane()), material);
    camera->SetBackgroundColor({0, 0, 0, 1});
    const engine::Image image = Draw();
    // Points a quarter of a metre from the middle fall well inside one texel each, away from the
    // seams that cross at the plane's centre.
    ExpectColorNear(image, ScreenPixelOf({-0.25f, -0.25f, 2.0f}), {255, 0, 0}, 0);
    ExpectColorNear(image, ScreenPixelOf({0.25f, -0.25f, 2.0f}), {0, 255, 0}, 0);
    ExpectColorNear(image, ScreenPixelOf({-0.25f, 0.25f, 2.0f}), {0, 0, 255}, 0);
    ExpectColorNear(image, ScreenPixelOf({0.25f, 0.25f, 2.0f}), {255, 255, 255}, 0);
}

TEST_F(GlRendererTest, TextureOffsetScrollsTheTextureAcrossTheMesh) {
    auto texture = std::make_shared<engine::Texture>("halves", 2, 1);
    texture->SetFilterNearest(true);
    texture->SetPixel(0, 0, 0xFF0000FF);
    texture->SetPixel(1, 0, 0x0000FFFF);
    auto material = std::make_shared<Material>("belt");
    material->SetTexture(texture);
    material->SetFloat("unlit", 1.0f);
    material->SetTextureOffset({0.5f, 0.0f});  // half a turn: the halves trade places
    GameObject& belt = world.Create("belt");
    belt.transform().SetPosition({0.0f, 0.0f, 2.0f});
    belt.transform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    belt.AddComponent<MeshRenderer>(std::make_shared<engine::Mesh>(engine::MakePlane()), material);
    camera->SetBackgroundColor({0, 0, 0, 1});
    const engine::Image image = Draw();
    // The left sample has u = 0.25, and 0.25 + 0.5 = 0.75 falls in the blue half. On the right,
    // 0.75 + 0.5 = 1.25 wraps round to 0.25, the red half, so this also needs the texture to
    // repeat.
    ExpectColorNear(image, ScreenPixelOf({-0.25f, 0.0f, 2.0f}), {0, 0, 255}, 0);
    ExpectColorNear(image, ScreenPixelOf({0.25f, 0.0f, 2.0f}), {255, 0, 0}, 0);
}

TEST_F(GlRendererTest, EmissionGlowsThroughTheShade) {
    MeshRenderer& cube = AddCube(glm::vec3(0.0f, 0.0f, 3.0f));
    cube.sharedMaterial()->SetColor("emission", {0.0f, 0.5f, 0.0f, 1.0f});
    light->SetEnabled(false);
    // Emission is added to the shaded colour and not dimmed by it: red keeps its ambient 51, and
    // green gets 0.5 * 255, about 128, on a cube that has no green of its own.
    ExpectColorNear(Draw(), centre, {51, 128, 0}, 2);
}

TEST_F(GlRendererTest, ClipRectangleCutsTheInterfaceQuad) {
    engine::UiDrawList list;
    const glm::vec2 corners[4] = {{10, 10}, {60, 10}, {60, 60}, {10, 60}};
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The clip rectangle is a position followed by a size, so it spans x from 10 to 10 + 20 = 30.
    // The sample at x 20 is inside it, while the one at x 40 is inside the quad but cut away.
    list.AddQuad(nullptr, corners, uvs, {1, 1, 1, 1}, glm::vec4(10, 10, 20, 50));
    const engine::Image image = Draw(&list);
    ExpectColorNear(image, {20, 30}, {255, 255, 255});
    ExpectColorNear(image, {40, 30}, {0, 0, 255});
}

// Where the interface shows a 64 by 64 target, and what it shows of AddCubeOnlyTargetSees' picture.
constexpr glm::vec2 kTargetMin{200, 20};
constexpr glm::vec2 kTargetMax{264, 84};
// The middle is 200 + 32 and 20 + 32, where a cube straight ahead of the target camera appears.
// The corner sample is two pixels in from the quad's lower left, where the cube does not reach.
constexpr glm::ivec2 kTargetMiddle{232, 52};
constexpr glm::ivec2 kTargetCorner{202, 22};

void ExpectTheCubeInTheTarget(const engine::Image& image) {
    // Enough red means the cube is there and lit. Little blue means the target's picture is seen
    // and not the screen's blue clear colour behind the quad.
    const glm::ivec3 shown = Rgb(image, kTargetMiddle.x, kTargetMiddle.y);
    EXPECT_GT(shown.r, 120);
    EXPECT_LT(shown.b, 10);
    ExpectColorNear(image, kTargetCorner, {0, 0, 0}, 0);  // the target's own clear colour
}

TEST_F(GlRendererTest, CameraDrawsIntoItsTargetTextureWhichTheInterfaceShows) {
    auto target = std::make_shared<engine::Texture>("view", 64, 64);
    AddCubeOnlyTargetSees(target);
    engine::UiDrawList list;
    AddQuad(list, target.get(), kTargetMin, kTargetMax, glm::vec4(1.0f));

    // A single frame both fills the target and shows it, so the target's camera has to be drawn
    // before the interface that samples its texture.
    const engine::Image image = Draw(&list);
    EXPECT_EQ(renderer->stats().views, 2);
    ExpectColorNear(image, centre, {0, 0, 255}, 0);  // the screen camera does not see the cube's layer
    ExpectTheCubeInTheTarget(image);
}

TEST_F(GlRendererTest, RenderTargetKeepsItsPictureLongAfterItWasLastUsed) {
    auto target = std::make_shared<engine::Texture>("view", 64, 64);
    Camera& targetCamera = AddCubeOnlyTargetSees(target);
    Draw();
    // From here on nothing draws into the target, so the picture made by the Draw above is the
    // only one there is.
    targetCamera.SetEnabled(false);
    // Neither drawn into nor shown for far longer than a plain texture's copy is kept.
    for (std::uint64_t frame = 0; frame < 2 * engine::GlTextureCache::kFramesKeptUnused; ++frame)
        renderer->RenderFrame();

    engine::UiDrawList list;
    AddQuad(list, target.get(), kTargetMin, kTargetMax, glm::vec4(1.0f));
    const engine::Image image = Draw(&list);
    // Only the screen camera drew in this frame, which proves that the cube seen in the target is
    // the old picture and not a fresh one.
    EXPECT_EQ(renderer->stats().views, 1);
    ExpectTheCubeInTheTarget(image);
}

// The new object is made in the storage of the destroyed one, so the address is the same for certain.
template <class T, class... Args>
void RemakeInPlace(T& object, Args&&... args) {
    // The old object is gone before the new one is built, so the arguments must not refer to it.
    // The constructor must also succeed, because the owner will later destroy whatever is meant to
    // live here. Pointers to the object stay valid and lead to the new one.
    std::destroy_at(&object);
    std::construct_at(&object, std::forward<Args>(args)...);
}

TEST_F(GlRendererTest, TextureMadeWhereADestroyedOneLivedShowsItsOwnPixels) {
    auto texture = std::make_shared<engine::Texture>("old", 1, 1);
    texture->SetPixel(0, 0, 0xFF0000FF);
    engine::UiDrawList list;
    AddQuad(list, texture.get(), {10, 10}, {50, 50}, glm::vec4(1.0f));
    ExpectColorNear(Draw(&list), {30, 30}, {255, 0, 0});

    // The new texture has the same address and size and is edited exactly as often as the old one.
    // A copy recognised by those alone would be taken for current and stay red. The draw list is
    // used again as it is.
    RemakeInPlace(*texture, "new", 1, 1);
    texture->SetPixel(0, 0, 0x00FF00FF);
    ExpectColorNear(Draw(&list), {30, 30}, {0, 255, 0});
}

TEST_F(GlRendererTest, RenderTargetMadeWhereADestroyedOneLivedStartsEmpty) {
    auto target = std::make_shared<engine::Texture>("view", 64, 64);
    Camera& targetCamera = AddCubeOnlyTargetSees(target);
    engine::UiDrawList list;
    AddQuad(list, target.get(), kTargetMin, kTargetMax, glm::vec4(1.0f));
    ExpectTheCubeInTheTarget(Draw(&list));

    // A copy has the original's size and version, but no camera has drawn into it.
    targetCamera.SetEnabled(false);
    // A separate object, because RemakeInPlace destroys the target before it reads its arguments.
    const engine::Texture copy = *target;
    RemakeInPlace(*target, copy);
    // Transparent, over the screen's clear colour.
    ExpectColorNear(Draw(&list), kTargetMiddle, {0, 0, 255}, 0);
}

TEST_F(GlRendererTest, MeshMadeWhereADestroyedOneLivedShowsItsOwnShape) {
    AddCube(glm::vec3(0.0f, 0.0f, 3.0f));
    light->SetEnabled(false);
    // The point is on the near face, at 3 - 0.5 = 2.5, and 0.4 to the right. That is inside the
    // old box, which reaches 0.5, and outside the new one, which reaches only 0.1.
    const glm::ivec2 nearTheOldEdge = ScreenPixelOf({0.4f, 0.0f, 2.5f});
    ExpectColorNear(Draw(), nearTheOldEdge, {51, 0, 0}, 3);

    // The cube's renderer shares this mesh and is not told of the change, so the copy on the
    // graphics card has to be found out of date by itself.
    RemakeInPlace(*cubeMesh, engine::MakeBox(glm::vec3(0.2f)));
    const engine::Image image = Draw();
    ExpectColorNear(image, centre, {51, 0, 0}, 3);
    ExpectColorNear(image, nearTheOldEdge, {0, 0, 255}, 0);
}

// Each row uses a texture once in frame 1, runs one clean-up some frames later and checks whether
// the copy is still there. The first two rows hold the limit from both sides: a plain texture's
// copy stays at exactly kKept frames and goes at kKept + 1.
TEST_F(GlRendererTest, TextureCopiesGoWithTheirTextureAndPlainOnesWhenUnusedForAWhile) {
    constexpr std::uint64_t kKept = engine::GlTextureCache::kFramesKeptUnused;
    struct Case {
        const char* what;
        bool renderTarget;
        bool destroyed;
        std::uint64_t framesLater;
        bool kept;
    };
    const Case cases[] = {
        {"plain texture, unused but not for long", false, false, kKept, true},
        {"plain texture, unused for longer", false, false, kKept + 1, false},
        {"render target, unused for long", true, false, 10 * kKept, true},
        {"destroyed plain texture", false, true, 1, false},
        {"destroyed render target", true, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GlTextureCache cache;
        // Held in an optional so that a row can destroy the texture while the cache that copied it
        // lives on.
        std::optional<engine::Texture> texture(std::in_place, "texture", 4, 4);
        texture->SetRenderTarget(c.renderTarget);
        constexpr std::uint64_t kUsed = 1;
        bool uploaded = false;
        // Asking for a framebuffer is how a camera's target enters the cache, and Prepare is how a
        // plain texture does. Either way the cache holds one entry, last used in frame 1.
        if (c.renderTarget)
            cache.Framebuffer(*texture, kUsed);
        else
            cache.Prepare(&*texture, kUsed, uploaded);
        // The clean-up comes just one frame later in these rows, far too soon for age to matter,
        // so only the texture's end can explain a dropped copy.
        if (c.destroyed) texture.reset();
        cache.ForgetUnused(kUsed + c.framesLater);
        EXPECT_EQ(cache.size(), c.kept ? 1u : 0u);
    }
}

TEST_F(GlRendererTest, MeshCopiesGoWithTheirMeshOrWhenUnusedForAWhile) {
    constexpr std::uint64_t kKept = engine::GlMeshCache::kFramesKeptUnused;
    // Made before the cache and so destroyed after it, which keeps the buffer alive for as long as
    // the cache was given its name.
    const engine::GlName instances = engine::GlName::MakeBuffer();
    engine::GlMeshCache cache(instances.get());
    std::optional<engine::Mesh> destroyed(engine::MakeBox());
    const engine::Mesh unused = engine::MakeBox();
    bool uploaded = false;
    cache.Prepare(*destroyed, 1, uploaded);
    cache.Prepare(unused, 1, uploaded);
    destroyed.reset();
    // One frame after use neither mesh is old, so the single entry left belongs to the mesh that
    // still exists.
    cache.ForgetUnused(2);
    EXPECT_EQ(cache.size(), 1u);
    // Last used in frame 1, the mesh has now gone exactly kKept frames without use and stays. The
    // next clean-up, one frame later, is the first to drop it.
    cache.ForgetUnused(1 + kKept);
    EXPECT_EQ(cache.size(), 1u);
    cache.ForgetUnused(2 + kKept);
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(GlRendererTest, LinearFogHidesWhatIsPastItsEnd) {
    AddCube(glm::vec3(0.0f, 0.0f, 6.0f));
    // Scaled to 0.2, this cube has its near face at 1.7 - 0.1 = 1.6, between the fog's start at 1
    // and its end at 4. The red one begins at 5.5, past the end, so only fog colour is left of it.
    AddCube(glm::vec3(-0.8f, 0.0f, 1.7f), glm::vec4(1.0f)).transform().SetLocalScale(glm::vec3(0.2f));
    renderer->settings().fogMode = engine::FogMode::Linear;
    renderer->settings().fogStart = 1.0f;
    renderer->settings().fogEnd = 4.0f;
    renderer->settings().fogColor = glm::vec3(0.0f, 1.0f, 0.0f);
    const engine::Image image = Draw();
    ExpectColorNear(image, centre, {0, 255, 0}, 2);
    // The small white cube is half-way into the fog: green and grey mixed.
    const glm::ivec3 near = Rgb(image, ScreenPixelOf({-0.8f, 0.0f, 1.6f}).x, centre.y);
    EXPECT_GT(near.r, 40);
    // A white surface has equal red and green without fog. The fog adds green alone, so any lead
    // of green over red comes from it.
    EXPECT_GT(near.g, near.r);
}

// Each fog mode, on a material with a texture and on one without: white surfaces 2.5 m away (the cube's near
// face) seen through green fog, so the red and blue channels are the visibility left at that distance.
TEST_F(GlRendererTest, EveryFogModeThinsTexturedAndPlainSurfacesAlike) {
    struct Case {
        const char* name;
        engine::FogMode mode;
        float density;
        // The share of the surface's colour left at 2.5 m. Linear gives (4 - 2.5) / (4 - 1) = 0.5.
        // With density 0.2 the product is 0.5, so exponential gives exp(-0.5), about 0.61, and
        // squared gives exp(-0.5 * 0.5), about 0.78.
        float visibility;
    };
    const std::array<Case, 4> cases{
        {{"off", engine::FogMode::Off, 0.0f, 1.0f},
         {"linear", engine::FogMode::Linear, 0.0f, 0.5f},  // from 1 m to 4 m
         {"exponential", engine::FogMode::Exponential, 0.2f, std::exp(-0.5f)},
         {"squared", engine::FogMode::ExponentialSquared, 0.2f, std::exp(-0.25f)}}};
    auto white = std::make_shared<engine::Texture>("white", 1, 1);
    white->SetPixel(0, 0, 0xFFFFFFFF);
    MeshRenderer& cube = AddCube(glm::vec3(0.0f, 0.0f, 3.0f), glm::vec4(1.0f));
    cube.sharedMaterial()->SetFloat("unlit", 1.0f);
    renderer->settings().fogStart = 1.0f;
    renderer->settings().fogEnd = 4.0f;
    renderer->settings().fogColor = glm::vec3(0.0f, 1.0f, 0.0f);
    // The whole cube's triangles are long against this fog, which is worked out per pixel on them; the
    // finely cut one's are short, and it is worked out at their corners.
    const auto fineCube = std::make_shared<engine::Mesh>(engine::MakeBox(glm::vec3(1.0f), glm::ivec3(8)));
    for (const Case& fog : cases) {
        renderer->settings().fogMode = fog.mode;
        renderer->settings().fogDensity = fog.density;
        for (const bool fine : {false, true}) {
            // Both meshes are boxes of the same size, so the near face stays 2.5 m away and the
            // expected colour is the same for either way of working out the fog.
            cube.SetSharedMesh(fine ? fineCube : cubeMesh);
            for (const bool textured : {false, true}) {
                SCOPED_TRACE(std::string(fog.name) + (textured ? ", textured" : ", plain") +
                             (fine ? ", short triangles" : ", long triangles"));
                // A white texture multiplies the colour by 1, so textured and plain surfaces must
                // come out alike.
                cube.sharedMaterial()->SetTexture(textured ? white : nullptr);
                // Green stays at 255 because what the white surface loses, the green fog gives
                // back. Red and blue fall with visibility: 128 for linear, 155 for exponential,
                // 199 for squared.
                const int red = static_cast<int>(std::lround(255.0f * fog.visibility));
                ExpectColorNear(Draw(), centre, {red, 255, red}, 2);
            }
        }
    }
}

// A ground of two huge triangles, whose corners are deep in the fog, is clear of it at the player's feet
// and fogged far off, however it is made that big.
TEST_F(GlRendererTest, FogOnHugeTrianglesFollowsTheDistanceOfEachPixel) {
    renderer->settings().fogMode = engine::FogMode::Linear;
    renderer->settings().fogStart = 20.0f;
    renderer->settings().fogEnd = 60.0f;
    renderer->settings().fogColor = glm::vec3(0.0f, 1.0f, 0.0f);
    // The ground reaches 400 m from its middle, and one sample lies 150 m ahead, so the far plane
    // is moved out beyond both.
    camera->SetFarClipPlane(1000.0f);
    camera->transform().SetEulerAngles(glm::vec3(10.0f, 0.0f, 0.0f));  // looking a little down
    GameObject& ground = world.Create("ground");
    ground.transform().SetPosition({0.0f, -1.0f, 0.0f});
    auto& drawn = ground.AddComponent<MeshRenderer>(std::make_shared<engine::Mesh>(engine::MakePlane()),
                                                    std::make_shared<Material>("ground", kRed));
    drawn.sharedMaterial()->SetFloat("unlit", 1.0f);
    struct Case {
        const char* how;
        glm::vec2 meshSize;
        float scale;
    };
    // Both cases make a ground 800 m wide. In the second the mesh itself is small and only the
    // scale makes it huge, so judging triangles by the mesh's own size would miss it. Fog blended
    // from corners some 400 m away would turn the whole ground green.
    for (const Case& big : {Case{"a big mesh", {800, 800}, 1}, Case{"a scaled-up one", {1, 1}, 800}}) {
        SCOPED_TRACE(big.how);
        drawn.SetSharedMesh(std::make_shared<engine::Mesh>(engine::MakePlane(big.meshSize)));
        ground.transform().SetLocalScale(glm::vec3(big.scale));
        const engine::Image image = Draw();
        // The bottom row looks at ground nearer than the fog's start at 20 m, so it must be plain
        // red.
        ExpectColorNear(image, {centre.x, 0}, {255, 0, 0}, 2);           // the ground a few metres ahead
        const glm::ivec2 farOff = ScreenPixelOf({0.0f, -1.0f, 150.0f});  // past the fog's end
        ExpectColorNear(image, farOff, {0, 255, 0}, 2);
    }
}

// Textured and plain materials draw with shaders of their own; neither takes the other's colours.
TEST_F(GlRendererTest, TexturedAndPlainSurfacesInOneViewKeepTheirColours) {
    auto green = std::make_shared<engine::Texture>("green", 1, 1);
    green->SetPixel(0, 0, 0x00FF00FF);
    auto poster = std::make_shared<Material>("poster");
    poster->SetTexture(green);
    poster->SetFloat("unlit", 1.0f);
    // Nearest first: a plain cube, the textured one, and a plain one again.
    const std::array<glm::vec3, 3> places{glm::vec3(-1.2f, 0.0f, 4.0f), glm::vec3(0.0f, 0.0f, 5.0f),
                                          glm::vec3(1.2f, 0.0f, 6.0f)};
    // Plain, textured and plain again by distance, so drawing in that order has to switch shaders
    // twice and any state left over from one would show on the next.
    MeshRenderer& nearCube = AddCube(places[0], glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    GameObject& textured = world.Create("textured");
    textured.transform().SetPosition(places[1]);
    textured.AddComponent<MeshRenderer>(cubeMesh, poster);
    MeshRenderer& farCube = AddCube(places[2], glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    for (MeshRenderer* plain : {&nearCube, &farCube})
        plain->sharedMaterial()->SetFloat("unlit", 1.0f);
    camera->SetBackgroundColor({0, 0, 0, 1});
    const engine::Image image = Draw();
    // Half a metre nearer than its centre is the middle of a cube's near face. For cubes beside
    // the axis this projects to a different pixel than the centre does.
    ExpectColorNear(image, ScreenPixelOf(places[0] - glm::vec3(0, 0, 0.5f)), {255, 0, 0}, 0);
    ExpectColorNear(image, ScreenPixelOf(places[1] - glm::vec3(0, 0, 0.5f)), {0, 255, 0}, 0);
    ExpectColorNear(image, ScreenPixelOf(places[2] - glm::vec3(0, 0, 0.5f)), {0, 0, 255}, 0);
}

// How many pixels of `color` run from `from` one pixel at a time along `step`.
int RunOf(const engine::Image& image, glm::ivec2 from, const glm::ivec2& step, const glm::ivec3& color) {
    // Counts `from` itself, so the result is 0 if that pixel already differs or lies outside the
    // image. A channel may be off by up to 8. The step must not be zero, or a matching pixel would
    // be counted for ever.
    int run = 0;
    for (glm::ivec2 at = from; at.x >= 0 && at.y >= 0 && at.x < image.width && at.y < image.height;
         at += step, ++run) {
        if (glm::any(glm::greaterThan(glm::abs(Rgb(image, at.x, at.y) - color), glm::ivec3(8)))) break;
    }
    return run;
}

// The outline is a band of its own colour the same number of pixels wide on every side, near or far, and
// never over the object.
TEST_F(GlRendererTest, TheOutlineIsAnEvenBandOfItsWidthAroundTheSilhouetteAtAnyDistance) {
    struct Case {
        float distance;
        float width;
    };
    constexpr glm::ivec3 kYellow{255, 255, 0};
    for (const Case& c : {Case{2.0f, 3.0f}, Case{2.0f, 6.0f}, Case{9.0f, 3.0f}, Case{9.0f, 6.0f}}) {
        SCOPED_TRACE("a cube " + std::to_string(c.distance) + " m away, width " + std::to_string(c.width));
        MeshRenderer& cube = AddCube(glm::vec3(0.0f, 0.0f, c.distance));
        engine::Outline& outline = cube.gameObject().AddComponent<engine::Outline>();
        outline.SetColor({1, 1, 0, 1});
        outline.SetWidth(c.width);
        const engine::Image image = Draw();
        // The near face's edges, a pixel outside each.
        const float near = c.distance - 0.5f;
        // The near face is the larger one on the screen, so its edges are the cube's silhouette.
        // Stepping one pixel outwards lands where the band should begin.
        const glm::ivec2 right = ScreenPixelOf({0.5f, 0.0f, near}) + glm::ivec2(1, 0);
        const glm::ivec2 left = ScreenPixelOf({-0.5f, 0.0f, near}) - glm::ivec2(1, 0);
        const glm::ivec2 top = ScreenPixelOf({0.0f, 0.5f, near}) + glm::ivec2(0, 1);
        const glm::ivec2 bottom = ScreenPixelOf({0.0f, -0.5f, near}) - glm::ivec2(0, 1);
        const std::array<std::pair<glm::ivec2, glm::ivec2>, 4> sides = {
            {{right, {1, 0}}, {left, {-1, 0}}, {top, {0, 1}}, {bottom, {0, -1}}}};
        for (const auto& [edge, outward] : sides) {
            // Start back inside the cube, where the band must not be, and walk out to its end.
            glm::ivec2 at = edge - outward * 3;
            EXPECT_NE(Rgb(image, at.x, at.y), kYellow) << "inside at " << at.x << "," << at.y;
            // The walk starts three pixels inside the edge and gives up four pixels outside it, so
            // it ends even without an outline. The band is then 0 wide and the check on its width
            // fails.
            while (Rgb(image, at.x, at.y) != kYellow && glm::length(glm::vec2(at - edge)) < 4.0f)
                at += outward;
            const int band = RunOf(image, at, outward, kYellow);
            // One pixel either way is allowed, since the edge seldom falls exactly on a pixel
            // border.
            EXPECT_GE(band, static_cast<int>(c.width) - 1) << "side " << outward.x << "," << outward.y;
            EXPECT_LE(band, static_cast<int>(c.width) + 1) << "side " << outward.x << "," << outward.y;
            // The band covers the offsets 0 to band - 1 from `at`. The first pixel after it is
            // skipped as a possible mixture: for a band of 3, offset 3 is passed over and offset 4
            // must be the pure clear colour.
            const glm::ivec2 beyond = at + outward * (band + 1);
            ExpectColorNear(image, beyond, {0, 0, 255}, 0);
        }
        EXPECT_GT(Rgb(image, centre.x, centre.y).r, 0);
        // The cube is pure red, so any green in its middle could only come from the yellow
        // outline.
        EXPECT_EQ(Rgb(image, centre.x, centre.y).g, 0) << "the cube itself is not covered";
        EXPECT_EQ(renderer->stats().outlineDrawCalls, 1);
        // Hidden before the next case adds its own cube, which would otherwise share the picture
        // and raise the outline count above 1.
        cube.gameObject().SetActive(false);
    }
}

// What stands in front of an outlined object hides its outline too.
TEST_F(GlRendererTest, AnOutlineBehindAnotherObjectIsHiddenWithIt) {
    MeshRenderer& cube = AddCube(glm::vec3(0.0f, 0.0f, 6.0f));
    engine::Outline& outline = cube.gameObject().AddComponent<engine::Outline>();
    outline.SetColor({1, 1, 0, 1});
    outline.SetWidth(6.0f);
    // A white wall in front of the cube's right half and past its right edge.
    AddCube(glm::vec3(0.8f, 0.0f, 3.0f), glm::vec4(1.0f)).transform().SetLocalScale({1.6f, 3.0f, 0.2f});
    const engine::Image image = Draw();
    const glm::ivec2 rightEdge = ScreenPixelOf({0.5f, 0.0f, 5.5f});
    const glm::ivec2 leftEdge = ScreenPixelOf({-0.5f, 0.0f, 5.5f});
    // Two pixels outside the edge is well within a band of 6, so yellow would be found here
    // without the wall. On the left the same start leaves about four pixels of band, of which
    // three are asked for.
    EXPECT_EQ(RunOf(image, rightEdge + glm::ivec2(2, 0), {1, 0}, {255, 255, 0}), 0) << "hidden by the wall";
    EXPECT_GE(RunOf(image, leftEdge - glm::ivec2(2, 0), {-1, 0}, {255, 255, 0}), 3) << "seen beside it";
}

TEST_F(GlRendererTest, TransparentSurfaceBlendsOverTheOpaqueOneBehindIt) {
    GameObject& pane = world.Create("pane");
    pane.transform().SetPosition({0.0f, 0.0f, 2.0f});
    pane.transform().SetEulerAngles({-90.0f, 0.0f, 0.0f});  // the plane's face turned towards the camera
    auto glass = std::make_shared<Material>("glass", glm::vec4(1.0f, 1.0f, 1.0f, 0.5f));
    glass->SetTransparent(true);
    glass->SetFloat("unlit", 1.0f);
    pane.AddComponent<MeshRenderer>(std::make_shared<engine::Mesh>(engine::MakePlane()), glass);
    // The cube is added after the pane and lies behind it, so the pane has to be drawn last
    // because it is transparent, whatever the order in which the objects were made.
    AddCube(glm::vec3(0.0f, 0.0f, 3.0f));
    light->SetEnabled(false);
    // Red at a fifth (ambient only) under half white: (51 + 255) / 2 and 255 / 2.
    ExpectColorNear(Draw(), centre, {153, 128, 128}, 3);
}

TEST_F(GlRendererTest, VertexColoursOfACombinedMeshShow) {
    // The parts only point to this box, so it has to live until CombineMeshes has run.
    const engine::Mesh box = engine::MakeBox();
    const std::array<engine::MeshPart, 2> parts{
        engine::MeshPart{&box, glm::translate(glm::mat4(1.0f), glm::vec3(-0.6f, 0, 0)), {0, 1, 0, 1}},
        engine::MeshPart{&box, glm::translate(glm::mat4(1.0f), glm::vec3(0.6f, 0, 0)), {1, 0, 1, 1}}};
    GameObject& pair = world.Create("pair");
    pair.transform().SetPosition({0.0f, 0.0f, 4.0f});
    auto material = std::make_shared<Material>("white");
    material->SetFloat("unlit", 1.0f);
    pair.AddComponent<MeshRenderer>(std::make_shared<engine::Mesh>(engine::CombineMeshes(parts)), material);
    const engine::Image image = Draw();
    // The boxes stand 0.6 to either side, and their near faces are at 4 - 0.5 = 3.5. They share
    // one mesh and one material, so only the colours stored in the vertices can tell them apart.
    ExpectColorNear(image, ScreenPixelOf({-0.6f, 0.0f, 3.5f}), {0, 255, 0}, 0);
    ExpectColorNear(image, ScreenPixelOf({0.6f, 0.0f, 3.5f}), {255, 0, 255}, 0);
}

TEST_F(GlRendererTest, ManyCubesOfOneMeshAndMaterialDrawWithOneCall) {
    // AddCube is not used here because it would give each cube its own material, and then they
    // could not be drawn together.
    auto shared = std::make_shared<Material>("shared", kRed);
    for (int i = 0; i < 50; ++i) {
        GameObject& cube = world.Create("cube");
        // The row runs from x -4 to -4 + 0.16 * 49 = 3.84. With sides of 0.15 the cubes stand 0.01
        // apart.
        cube.transform().SetPosition({-4.0f + 0.16f * static_cast<float>(i), -1.0f, 8.0f});
        cube.transform().SetLocalScale(glm::vec3(0.15f));
        cube.AddComponent<MeshRenderer>(cubeMesh, shared);
    }
    const engine::Image image = Draw();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(renderer->stats().renderersDrawn, 50u);
    // The first and the last cube are sampled, so the single call must have placed the whole row
    // and not just its beginning. The bound of 40 lies under the ambient 51.
    EXPECT_GT(Rgb(image, ScreenPixelOf({-4.0f, -1.0f, 7.95f}).x, ScreenPixelOf({-4.0f, -1.0f, 7.95f}).y).r,
              40);
    EXPECT_GT(Rgb(image, ScreenPixelOf({3.84f, -1.0f, 7.95f}).x, ScreenPixelOf({3.84f, -1.0f, 7.95f}).y).r,
              40);
}

TEST_F(GlRendererTest, ScreenshotIsAPngOfTheScreen) {
    AddCube(glm::vec3(0.0f, 0.0f, 3.0f));
    testing_support::TempDirectory folder;
    const std::filesystem::path path = folder.path() / "shot.png";
    // The request only notes the path. The picture is written by the next frame, so the file can
    // be opened only after RenderFrame.
    renderer->RequestScreenshot(path);
    renderer->RenderFrame();

    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file.good());
    // The first 24 bytes of a PNG are enough: 8 of signature, 8 of the header chunk's length and
    // name, then the width at byte 16 and the height at byte 20.
    std::array<unsigned char, 24> header{};
    file.read(reinterpret_cast<char*>(header.data()), header.size());
    const std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), header.begin()));
    // PNG stores numbers with the highest byte first, whatever the machine does. A width of 320 is
    // the bytes 0, 0, 1, 64, which add up to 256 + 64.
    const auto bigEndian = [&](std::size_t at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_EQ(bigEndian(16), kWidth);
    EXPECT_EQ(bigEndian(20), kHeight);
}

}  // namespace
