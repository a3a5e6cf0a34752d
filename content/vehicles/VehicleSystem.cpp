#include "content/vehicles/VehicleSystem.h"

#include <memory>
#include <string>

#include "content/items/ItemIconStudio.h"
#include "content/items/ItemObject.h"
#include "content/player/PlayerRig.h"
#include "content/vehicles/HoverOverChaseTarget.h"
#include "content/world/TownLayout.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mesh/Primitives.h"
#include "engine/navigation/NavigationMarkers.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/traffic/TrafficComponent.h"
#include "game/guide/DirectionalArrow.h"
#include "game/player/vehicles/RCCameraManager.h"
#include "game/player/vehicles/VehicleManager.h"
#include "game/player/vehicles/VehicleSpawnManager.h"

namespace content {

namespace {

// Above the on-foot camera, so the chase view draws the screen while a vehicle is driven.
constexpr float kChaseCameraDepth = 5.0f;
constexpr int kStudioLayer = ItemIconStudio::kStudioLayer;
constexpr float kChaseNearPlane = 0.2f;
constexpr float kChaseCollisionRadius = 0.45f;
// Warm yellow, the colour of the way markers: green vanished against the trees behind the cab.
const glm::vec4 kArrowColor{1.0f, 0.78f, 0.12f, 1.0f};
const glm::vec4 kMarkerColor{1.0f, 0.8f, 0.1f, 1.0f};

engine::GameObject& Shape(engine::Scene& scene, std::string name, engine::Transform& parent,
                          engine::Mesh mesh, const glm::vec4& color, const glm::vec3& position,
                          const glm::vec3& euler) {
    engine::GameObject& object = scene.CreateGameObject(name, &parent);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalEulerAngles(euler);
    object.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(mesh)),
                                              std::make_shared<engine::Material>(std::move(name), color));
    return object;
}

engine::FollowCamera& BuildChaseCamera(engine::Scene& scene, engine::Transform& parent) {
    engine::GameObject& eye = scene.CreateGameObject("VehicleCamera", &parent);
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetDepth(kChaseCameraDepth);
    camera.SetClearFlags(engine::CameraClearFlags::Sky);
    // Near enough that the near plane's corners stay inside the collision sphere below, even on a
    // phone-wide screen.
    camera.SetNearClipPlane(kChaseNearPlane);
    auto& follow = eye.AddComponent<engine::FollowCamera>();
    engine::FollowCameraSettings settings;
    settings.offset = {0.0f, 3.4f, -8.0f};
    settings.lookAtOffset = {0.0f, 1.2f, 0.0f};
    settings.levelFrame = true;
    // Walls, buildings, tree trunks, posts and other cars push the camera in; the player, the load in the
    // bed and loose items do not, and nor do the tree crowns overhanging the kerb, which would pull it into
    // the cab under every tree of a street. It passes through the leaves instead, whose inner faces are not
    // drawn, so the pickup stays in view.
    settings.collisionRadius = kChaseCollisionRadius;
    settings.collisionMask = engine::LayerMask::kEverything & ~engine::LayerMask::Of(kPlayerLayer) &
                             ~engine::LayerMask::Of(kItemLayer) & ~engine::LayerMask::Of(kStudioLayer) &
                             ~engine::LayerMask::Of(layout::kFoliageLayer);
    follow.SetSettings(settings);
    return follow;
}

// A flat arrow that points the way while a path is set, hung over the cab of the vehicle the chase camera
// follows: lower down, the pickup itself hid it whenever it pointed back. It rides under the chase camera
// so it shows only at the wheel, and turns on a card tipped up towards the camera, so straight ahead reads
// as an arrow up the screen, not as a sliver seen edge on.
DirectionalArrow& BuildDrivingArrow(engine::Scene& scene, engine::FollowCamera& chaseCamera) {
    constexpr float kTiltTowardsCamera = 55.0f;
    engine::GameObject& arrow = scene.CreateGameObject("VehicleArrow", &chaseCamera.transform());
    arrow.transform().SetLocalScale(glm::vec3(1.5f));
    auto& hover = arrow.AddComponent<HoverOverChaseTarget>();
    hover.chase = chaseCamera;
    // Low enough that the tipped-up head stays under the guide's lines at the top of the screen.
    hover.height = 1.9f;
    Shape(scene, "Shaft", arrow.transform(), engine::MakeBox({0.18f, 0.06f, 0.6f}), kArrowColor,
          {0.0f, 0.0f, -0.2f}, {0.0f, 0.0f, 0.0f});
    // A flat head: a round one would show as a disc whenever the arrow points at or away from the camera.
    Shape(scene, "Head", arrow.transform(), engine::MakeCone(0.3f, 0.4f, 8), kArrowColor, {0.0f, 0.0f, 0.3f},
          {90.0f, 0.0f, 0.0f})
        .transform()
        .SetLocalScale({1.0f, 1.0f, 0.25f});
    auto& pointer = arrow.AddComponent<DirectionalArrow>();
    pointer.viewer = &chaseCamera.transform();
    pointer.tiltDegrees = kTiltTowardsCamera;
    arrow.SetActive(false);
    return pointer;
}

engine::NavigationMarkers& BuildNavigationMarkers(engine::Scene& scene) {
    auto& markers = scene.CreateGameObject("NavigationMarkers").AddComponent<engine::NavigationMarkers>();
    // A separate object: the markers hide it while no path is set.
    engine::GameObject& marker = scene.CreateGameObject("NavigationMarker");
    Shape(scene, "Pointer", marker.transform(), engine::MakeCone(0.6f, 1.2f, 10), kMarkerColor,
          {0.0f, 0.0f, 0.0f}, {180.0f, 0.0f, 0.0f});
    marker.SetActive(false);
    markers.SetMarker(&marker.transform());
    // Above the bobbing arrow of a location marker, so the two do not overlap.
    markers.SetMarkerHeight(7.0f);
    return markers;
}

}  // namespace

VehicleManager& BuildVehicleSystem(engine::Scene& scene) {
    engine::GameObject& traffic = scene.CreateGameObject("TrafficSystem");
    traffic.SetTag(VehicleManager::kTrafficSystemTag);
    traffic.AddComponent<engine::TrafficComponent>();

    engine::GameObject& root = scene.CreateGameObject("VehicleManager");
    auto& vehicles = root.AddComponent<VehicleManager>();
    engine::FollowCamera& chase = BuildChaseCamera(scene, root.transform());
    vehicles.chaseCamera = chase;
    vehicles.dirArrow = BuildDrivingArrow(scene, chase);
    vehicles.navigationMarkers = BuildNavigationMarkers(scene);
    scene.CreateGameObject("RCCameraManager", &root.transform()).AddComponent<RCCameraManager>();
    scene.CreateGameObject("VehicleSpawnManager", &root.transform()).AddComponent<VehicleSpawnManager>();
    return vehicles;
}

}  // namespace content
