/*
 * Sets the renderer's ambient light, sky and fog, then fills the scene with cameras, a sun and
 * simple shapes. Shapes go through one helper that gives each its own mesh and material. Two of
 * them are handed to the engine's tween system, which keeps moving them after BuildDemoWorld has
 * returned. The texture it returns is the same one the top camera holds as its target, so the
 * caller can show that view elsewhere.
 */
#include "content/demo/DemoWorld.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/mesh/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/TransformTweens.h"

namespace content {

namespace {
// The mesh comes by value and is moved on into a shared pointer. The material is new on each call,
// so recolouring one shape leaves the others alone.
engine::GameObject& Shape(engine::Scene& scene, const char* name, engine::Mesh mesh, const glm::vec4& color,
                          const glm::vec3& position) {
    engine::GameObject& object = scene.CreateGameObject(name);
    object.transform().SetPosition(position);
    object.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(mesh)),
                                              std::make_shared<engine::Material>(name, color));
    return object;
}

void SetTheSky() {
    engine::RenderSettings& settings = engine::Engine::Get().renderer().settings();
    settings.ambientColor = {0.42f, 0.44f, 0.5f};
    settings.skyColor = {0.55f, 0.74f, 0.92f};
    settings.fogMode = engine::FogMode::Linear;
    settings.fogColor = {0.72f, 0.82f, 0.93f};
    // With linear fog a point 14 units away is still clear, one at 37 is half fogged and one at 60
    // has taken on the fog colour entirely.
    settings.fogStart = 14.0f;
    settings.fogEnd = 60.0f;
}
}  // namespace

std::shared_ptr<engine::Texture> BuildDemoWorld(engine::Scene& scene) {
    SetTheSky();

    engine::GameObject& eye = scene.CreateGameObject("Main Camera");
    eye.SetTag("MainCamera");
    // The camera looks a little to the left of the shapes, so the interface panel does not hide them.
    eye.transform().SetPosition({-1.8f, 3.2f, -8.5f});
    eye.transform().SetEulerAngles({16.0f, -5.0f, 0.0f});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(56.0f);
    camera.SetClearFlags(engine::CameraClearFlags::Sky);

    engine::GameObject& sun = scene.CreateGameObject("Sun");
    sun.transform().SetEulerAngles({48.0f, -35.0f, 0.0f});
    sun.AddComponent<engine::Light>().SetColor({1.0f, 0.96f, 0.88f});

    // Heights are worked out for a floor at y 0 and meshes centred on their origin: the slab, 0.2
    // thick at -0.1, has its top at 0, and the crate, 1.2 high at 0.6, stands on it. Changing a
    // size means changing the position too.
    Shape(scene, "Ground", engine::MakeBox({40.0f, 0.2f, 40.0f}), {0.46f, 0.7f, 0.42f, 1.0f}, {0, -0.1f, 8});
    Shape(scene, "Crate", engine::MakeBox({1.2f, 1.2f, 1.2f}), {0.86f, 0.56f, 0.3f, 1.0f}, {-4.2f, 0.6f, 1});
    Shape(scene, "Barrel", engine::MakeCylinder(0.55f, 1.3f, 14), {0.28f, 0.52f, 0.86f, 1.0f},
          {-2.4f, 0.65f, 1.6f});
    Shape(scene, "Cone", engine::MakeCone(0.6f, 1.4f, 12), {0.98f, 0.55f, 0.2f, 1.0f}, {-0.8f, 0.7f, 0.6f});
    engine::GameObject& ball =
        Shape(scene, "Ball", engine::MakeSphere(0.6f, 14, 8), {0.95f, 0.3f, 0.35f, 1.0f}, {0.9f, 0.6f, 1.4f});
    Shape(scene, "Capsule", engine::MakeCapsule(0.4f, 1.6f, 12, 3), {0.6f, 0.4f, 0.85f, 1.0f},
          {2.5f, 0.8f, 0.8f});
    engine::GameObject& ramp = Shape(scene, "Ramp", engine::MakeWedge({1.4f, 0.9f, 1.6f}),
                                     {0.95f, 0.85f, 0.35f, 1.0f}, {4.3f, 0.45f, 1.8f});
    ramp.transform().SetEulerAngles({0.0f, -30.0f, 0.0f});
    Shape(scene, "Storage Unit", engine::MakeBox({5.0f, 3.0f, 4.0f}), {0.82f, 0.84f, 0.88f, 1.0f},
          {-6, 1.5f, 12});
    // The unit's front face is at z 10 (12 minus half of 4); the shutter, 0.1 thick at 9.95, fills
    // 9.9 to 10 and lies flat against it.
    Shape(scene, "Shutter", engine::MakeBox({3.6f, 2.4f, 0.1f}), {0.9f, 0.42f, 0.22f, 1.0f},
          {-6, 1.2f, 9.95f});

    engine::TweenSystem& tweens = engine::Engine::Get().tweens();
    // Swings between the ball's starting height of 0.6 and 1.5, taking 0.8 seconds each way.
    engine::DOMoveY(tweens, ball.transform(), 1.5f, 0.8)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    engine::GameObject& spinner = Shape(scene, "Spinning Crate", engine::MakeBox({0.9f, 0.9f, 0.9f}),
                                        {0.3f, 0.78f, 0.72f, 1.0f}, {0.0f, 1.8f, 4.5f});
    spinner.AddComponent<engine::Outline>().SetColor({1.0f, 0.95f, 0.4f, 1.0f});
    // Each 4-second loop adds a further full turn to the last, and the linear ease keeps the speed
    // even where loops meet.
    engine::DOLocalRotate(tweens, spinner.transform(), {0.0f, 360.0f, 0.0f}, 4.0,
                          engine::RotateMode::LocalAxisAdd)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);

    // A second view from above, drawn into a texture the interface shows.
    auto view = std::make_shared<engine::Texture>("Top View", 320, 180);
    view->SetRenderTarget(true);
    engine::GameObject& above = scene.CreateGameObject("Top Camera");
    above.transform().SetPosition({0.0f, 12.0f, 3.0f});
    above.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto& topCamera = above.AddComponent<engine::Camera>();
    topCamera.SetFieldOfView(45.0f);
    topCamera.SetDepth(-1.0f);
    topCamera.SetTargetTexture(view);
    return view;
}

}  // namespace content
