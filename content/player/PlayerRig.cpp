#include "content/player/PlayerRig.h"

#include "content/items/ItemIconStudio.h"
#include "content/player/CombinedInputSources.h"
#include "content/player/PathArrow.h"
#include "content/player/ToolModels.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/KeyboardLookSource.h"
#include "engine/camera/MouseLookSource.h"
#include "engine/camera/TouchDragLookSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Rigidbody.h"
#include "engine/player/FirstPersonController.h"
#include "engine/player/JoystickMoveSource.h"
#include "engine/player/KeyboardMoveSource.h"
#include "engine/render/Camera.h"
#include "game/common/PlayerManager.h"
#include "game/player/tools/ToolManager.h"
#include "game/storage/interaction/RaySystem.h"
#include "game/storage/interaction/vPickupItem.h"

namespace content {

namespace {
constexpr float kEyeHeight = 1.62f;
constexpr float kBodyHeight = 1.8f;
constexpr float kBodyRadius = 0.35f;
// The item icon studio's stage: neither the player's camera nor its look ray sees it.
constexpr int kStudioLayer = ItemIconStudio::kStudioLayer;

engine::GameObject& Child(engine::Scene& scene, const char* name, engine::Transform& parent,
                          const glm::vec3& at) {
    engine::GameObject& object = scene.CreateGameObject(name, &parent);
    object.transform().SetLocalPosition(at);
    return object;
}
}  // namespace

PlayerRig BuildPlayerRig(engine::Scene& scene, const glm::vec3& position, float yawDegrees) {
    engine::Engine& running = engine::Engine::Get();
    PlayerRig rig;
    engine::GameObject& root = scene.CreateGameObject(kPlayerObjectName);
    auto& manager = root.AddComponent<PlayerManager>();
    rig.manager = manager;

    // Child 0: the follow camera's stages that the camera presets drive; child 1: where the player started.
    engine::GameObject& follow =
        Child(scene, "Player Follow Camera", root.transform(), position + glm::vec3(0, 10, -10));
    auto& followCamera = follow.AddComponent<engine::FollowCamera>();
    manager.followCamera = followCamera;
    Child(scene, "Player Spawn", root.transform(), position)
        .transform()
        .SetLocalEulerAngles({0, yawDegrees, 0});

    // Child 2: the walking body.
    engine::GameObject& body = Child(scene, kPlayerBodyName, root.transform(), position);
    body.transform().SetLocalEulerAngles({0, yawDegrees, 0});
    body.SetTag("Player");
    body.SetLayer(kPlayerLayer);
    auto& controller = body.AddComponent<engine::CharacterController>();
    controller.SetRadius(kBodyRadius);
    controller.SetHeight(kBodyHeight);
    controller.SetCenter({0, kBodyHeight * 0.5f, 0});
    controller.SetStepOffset(0.3f);
    body.AddComponent<vPickupItem>();
    followCamera.SetTarget(&body.transform());

    auto& walker = body.AddComponent<engine::FirstPersonController>();
    rig.joystick = std::make_shared<engine::JoystickMoveSource>();
    walker.SetMoveSource(
        std::make_shared<CombinedMoveSource>(std::vector<std::shared_ptr<engine::MoveInputSource>>{
            std::make_shared<engine::KeyboardMoveSource>(running.input()), rig.joystick}));
    rig.touchLook = std::make_shared<engine::TouchDragLookSource>(running.input());
    auto mouse = std::make_shared<HeldButtonLookSource>(
        running.input(), std::make_shared<engine::MouseLookSource>(running.input()));
    auto pointerLook = std::make_shared<CombinedLookSource>(
        std::vector<std::shared_ptr<engine::LookInputSource>>{mouse, rig.touchLook});
    walker.SetLookSource(
        std::make_shared<engine::KeyboardLookSource>(running.input(), running.time(), pointerLook));
    manager.firstPersonController = walker;
    manager.center = body.transform();
    rig.body = body.transform();

    // The eyes: the pivot the look tilts, carrying the first-person camera and its look ray.
    engine::GameObject& eye = Child(scene, kPlayerCameraName, body.transform(), {0, kEyeHeight, 0});
    eye.SetTag("MainCamera");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(62.0f);
    camera.SetNearClipPlane(0.1f);
    camera.SetFarClipPlane(400.0f);
    camera.SetCullingMask(engine::LayerMask::kEverything & ~engine::LayerMask::Of(kStudioLayer));
    eye.AddComponent<engine::AudioListener>();
    auto& ray = eye.AddComponent<RaySystem>();
    ray.layerMask = engine::LayerMask::kEverything & ~engine::LayerMask::Of(kPlayerLayer) &
                    ~engine::LayerMask::Of(kStudioLayer);
    manager.raySystem = ray;
    walker.SetCameraPivot(&eye.transform());
    rig.camera = eye.transform();
    // The arrow keeps out of what the look ray sees as in the way.
    manager.dirArrow = BuildPathArrow(scene, eye.transform(), ray.layerMask);

    // The hold point carried items hang from: low in the view and just ahead, moved with the eyes, so a
    // carried item shows below the crosshair and leaves the view clear to aim and walk.
    engine::GameObject& hold = Child(scene, "Hold Point", eye.transform(), {0, -0.45f, 1.3f});
    auto& holdBody = hold.AddComponent<engine::Rigidbody>();
    holdBody.SetIsKinematic(true);
    holdBody.SetUseGravity(false);
    manager.jointPoint = holdBody;

    // The hand with the tools, low on the right of the view.
    engine::GameObject& hand = Child(scene, "Hand", eye.transform(), {0.32f, -0.32f, 0.55f});
    auto& tools = hand.AddComponent<ToolManager>();
    tools.handItemHolder = Child(scene, "Hand Item Holder", hand.transform(), {0, 0, 0.1f}).transform();
    manager.TM = tools;
    BuildToolModels(tools, hand.transform());
    return rig;
}

}  // namespace content
