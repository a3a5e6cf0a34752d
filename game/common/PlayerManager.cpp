/*
 * Switches the player between walking and being away in a vehicle. Start subscribes to the vehicle
 * and path events; the vehicle handlers go through PlayerStatus, which fades the screen, tells the
 * traffic whom to follow and shows or hides the player's children and the walking controls.
 * Leaving a vehicle also hands the navigation markers back to the player and puts the body on a
 * free spot nearby. The other methods stand apart: the control flag, a coin grant made once, two
 * follow camera presets, and the canvas shown during play.
 */
#include "game/common/PlayerManager.h"

#include "engine/camera/FollowCamera.h"
#include "engine/loop/Engine.h"
#include "engine/navigation/NavigationMarkers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/player/FirstPersonController.h"
#include "engine/render/Camera.h"
#include "engine/traffic/TrafficComponent.h"
#include "game/common/FadeSystem.h"
#include "game/common/ParkedVehicle.h"
#include "game/common/PathEvents.h"
#include "game/common/PopupManager.h"
#include "game/common/VehicleEvents.h"
#include "game/storage/interaction/RaySystem.h"
#include "sdk/core/storage/StorageManager.h"

namespace {
constexpr int kShowFadeSeconds = 2;
constexpr int kEnterVehicleFadeSeconds = 1;
// The player's body is the third child of the player's object.
constexpr int kBodyChildIndex = 2;
constexpr double kCameraPresetSeconds = 1.0;
// The two presets share a height of 10 and differ only along z, -10 against -5.
constexpr glm::vec3 kHighFollowOffset{0.0f, 10.0f, -10.0f};
constexpr glm::vec3 kCloseFollowOffset{0.0f, 10.0f, -5.0f};
constexpr float kAimDamping = 4.0f;

// The room a standing player needs: two balls stacked from above a kerb's step to the top of the head (a
// body 1.8 m tall and 0.35 m round, with its skin).
constexpr float kStandProbeHeights[] = {0.8f, 1.35f};
// With this radius the balls reach from 0.35 m (0.8 - 0.45) to 1.8 m (1.35 + 0.45) above the spot.
// Their centres are 0.55 m apart, less than two radii, so they overlap and leave no gap between
// them.
constexpr float kStandProbeRadius = 0.45f;
// Behind and before a vehicle: this far past its back or its front from its centre.
constexpr float kBehindVehicle = 3.5f;
constexpr float kBeforeVehicle = 3.5f;

// Walks up from inner through its parents; a transform counts as being within itself.
bool IsWithin(const engine::Transform& inner, const engine::Transform& outer) {
    for (const engine::Transform* at = &inner; at != nullptr; at = at->parent()) {
        if (at == &outer) return true;
    }
    return false;
}
}  // namespace

void PlayerManager::OnEnable() {
    // Looked up again on each enable. If no object has the tag, trafficComponent keeps its value
    // and FollowWithTraffic does nothing while that is empty.
    if (engine::GameObject* traffic = engine::Engine::Get().scenes().FindWithTag(kTrafficSystemTag)) {
        trafficComponent = traffic->GetComponent<engine::TrafficComponent>();
    }
    FollowWithTraffic();
}

void PlayerManager::Start() {
    VehicleEntered += engine::Bind(this, &PlayerManager::PlayerEnterVehicle);
    VehicleExited += engine::Bind(this, &PlayerManager::PlayerExitVehicle);
    PathStatusChanged += engine::Bind(this, &PlayerManager::PathStatus);
    m_Subscribed = true;
    // Gives the first state through the same path as later changes, so the game also opens with
    // the fade from black.
    PlayerStatus(true);
}

void PlayerManager::Update() {
    // Pushed every frame, so a canControl written directly by other code takes effect too.
    if (firstPersonController) firstPersonController->SetCanControl(canControl);
}

void PlayerManager::OnDestroy() {
    // The object can be destroyed before Start has run; the flag makes sure that only handlers
    // really added are removed. The events are global, so handlers left behind would point at a
    // destroyed manager.
    if (!m_Subscribed) return;
    VehicleEntered -= engine::Bind(this, &PlayerManager::PlayerEnterVehicle);
    VehicleExited -= engine::Bind(this, &PlayerManager::PlayerExitVehicle);
    PathStatusChanged -= engine::Bind(this, &PlayerManager::PathStatus);
    m_Subscribed = false;
}

void PlayerManager::FollowWithTraffic() {
    if (trafficComponent) trafficComponent->SetPlayer(center.Get());
}

void PlayerManager::PlayerStatus(bool state) {
    // The fade starts fully black, which covers the switch of figures and controls made below in
    // the same call.
    FadeSystem::Instance().FadeOut(kShowFadeSeconds);
    FollowWithTraffic();

    const PopupManager& popups = PopupManager::Instance();
    const bool driving = popups.vehicleControlUI && popups.vehicleControlUI->activeSelf();
    // An active vehicle control screen wins over the request: PlayerStatus(true) while it is up
    // still hides the player. Whoever brings the player back must therefore switch that screen off
    // first.
    const bool shown = state && !driving;
    if (popups.playerControlUI) popups.playerControlUI->SetActive(shown);
    ChildStatus(shown);
}

void PlayerManager::PlayerEnterVehicle(engine::Transform& /*vehicle*/) {
    FadeSystem::Instance().FadeOut(kEnterVehicleFadeSeconds);
    PlayerStatus(false);
}

// Where the player steps out: the vehicle's spawn point, unless a tree, a wall or a lamp stands anywhere
// in the body's room there; then the same spot on the vehicle's other side, then behind it, then before it.
// Only solid colliders of neither the vehicle nor the player count. When none is free the spawn point is
// kept.
glm::vec3 PlayerManager::FreeStandPoint(const engine::Transform& vehicle,
                                        const engine::Transform& spawnPoint) const {
    // In the vehicle's own space the other side is just the opposite x, whichever way the vehicle
    // is turned: a spawn point at x = -1.5 gives a second candidate at x = 1.5 with the same
    // height and z.
    const glm::vec3 local = vehicle.InverseTransformPoint(spawnPoint.position());
    const glm::vec3 candidates[] = {spawnPoint.position(),
                                    vehicle.TransformPoint({-local.x, local.y, local.z}),
                                    vehicle.TransformPoint({0.0f, local.y, -kBehindVehicle}),
                                    vehicle.TransformPoint({0.0f, local.y, kBeforeVehicle})};
    // The order of the list is the order of preference; the first candidate with both balls free
    // is returned.
    for (const glm::vec3& candidate : candidates) {
        bool blocked = false;
        for (const float height : kStandProbeHeights) {
            const glm::vec3 probe = candidate + glm::vec3(0.0f, height, 0.0f);
            for (const engine::Collider* collider :
                 engine::Physics::OverlapSphere(probe, kStandProbeRadius, engine::LayerMask::kEverything,
                                                engine::QueryTriggerInteraction::Ignore)) {
                const engine::Transform& owner = collider->transform();
                // The vehicle stands right beside the spot and the player's own body may be near
                // it, so without these two tests they could block a free place.
                if (!IsWithin(owner, vehicle) && !IsWithin(owner, transform())) blocked = true;
            }
        }
        if (!blocked) return candidate;
    }
    return spawnPoint.position();
}

void PlayerManager::PlayerExitVehicle(engine::Transform& vehicle) {
    // Comes before the placing, so the player is visible again even if the checks below give up.
    PlayerStatus(true);

    if (auto* markers = engine::Engine::Get().scenes().FindObjectOfType<engine::NavigationMarkers>()) {
        // Without a ray system there is no walking camera to hand over, and the markers get a null
        // camera.
        markers->SetPlayerCamera(raySystem ? raySystem->gameObject().GetComponent<engine::Camera>()
                                           : nullptr);
        markers->SetPlayerTransform(center.Get());
    }

    // Found by its position among the children, so reordering them in the scene would make this
    // move a different object.
    engine::Transform* body = transform().GetChild(kBodyChildIndex);
    const ParkedVehicle* parked = vehicle.gameObject().GetComponent<ParkedVehicle>();
    const engine::Transform* spawnPoints = parked != nullptr ? parked->spawnPoints.Get() : nullptr;
    const engine::Transform* spawnPoint = spawnPoints != nullptr ? spawnPoints->GetChild(0) : nullptr;
    // Both are needed to place the player. When one is missing the body stays where it was,
    // already shown and with the markers already switched.
    if (body == nullptr || spawnPoint == nullptr) {
        engine::Engine::Get().log().Error(
            "The player cannot be put next to '" + vehicle.gameObject().name() +
            "': " + (body == nullptr ? "the player has no body" : "it has no spawn point"));
        return;
    }
    body->SetPosition(FreeStandPoint(vehicle, *spawnPoint));
    // The facing is taken from the spawn point even when one of the other spots was chosen.
    body->SetRotation(spawnPoint->rotation());
}

void PlayerManager::PathStatus(bool status) {
    if (dirArrow) dirArrow->gameObject().SetActive(status);
}

// Works on the children and not on the player's own object, so this component stays active and
// goes on receiving updates while the player is hidden.
void PlayerManager::ChildStatus(bool enable) {
    for (engine::Transform* child : transform().Children())
        child->gameObject().SetActive(enable);
}

void PlayerManager::ControlsStatus(bool state) {
    canControl = state;
    // Applied at once as well, so the change does not wait for the next Update.
    if (firstPersonController) firstPersonController->SetCanControl(canControl);
}

void PlayerManager::AddMoney() {
    engine::PreferenceStore& prefs = engine::Engine::Get().prefs();
    // The presence of the key marks the grant as made, not its value. While the amount is unknown
    // nothing is written, so a later call can still make the grant.
    if (prefs.HasKey(kAddMoneyKey) || !amountMoneyIsKnown) return;
    VelmoraSDKSlim::StorageManager::Instance().CreditCoins(amountMoney);
    // Written only after the credit; the stored 0 serves as a mark and is not an amount. Save
    // follows at once, so that the grant is not repeated in a later session.
    prefs.SetInt(kAddMoneyKey, 0);
    prefs.Save();
}

void PlayerManager::CameraSettings() {
    ApplyCameraPreset(kHighFollowOffset);
}

void PlayerManager::CenterCameraSettings() {
    ApplyCameraPreset(kCloseFollowOffset);
}

// Moves the camera to a new follow offset over one second, while the aim and damping values change
// at once.
void PlayerManager::ApplyCameraPreset(const glm::vec3& followOffset) {
    engine::FollowCamera* camera = followCamera.Get();
    if (camera == nullptr) {
        engine::Engine::Get().log().Error("PlayerManager has no follow camera for its camera presets");
        return;
    }
    engine::TweenSystem& tweens = engine::Engine::Get().tweens();
    // A preset chosen while another one is still moving takes over from where the camera is.
    tweens.KillTarget(*camera);
    // The tween runs on after this method returns, so its callbacks test this reference in case
    // the camera is destroyed meanwhile.
    engine::Ref<engine::FollowCamera> target = camera;
    tweens
        .To<glm::vec3>([target] { return target ? target->settings().offset : glm::vec3(0.0f); },
                       [target](const glm::vec3& offset) {
                           if (!target) return;
                           // Reads the current settings at each step and replaces only the offset.
                           // A copy captured at the start would undo the aim and damping set
                           // below.
                           engine::FollowCameraSettings settings = target->settings();
                           settings.offset = offset;
                           target->SetSettings(settings);
                       },
                       followOffset, kCameraPresetSeconds)
        .SetTarget(*camera);

    // Read afresh from the camera, so the offset it has now is written back unchanged and is left
    // to the tween.
    engine::FollowCameraSettings settings = camera->settings();
    settings.lookAtOffset = glm::vec3(0.0f);
    settings.positionDamping = 0.0f;
    settings.rotationDamping = kAimDamping;
    camera->SetSettings(settings);
}

void PlayerManager::UpdateGameState(FPS::InputSystem::GameState gameState) {
    if (!canvas) return;
    // None matches neither branch and leaves the canvas as it is.
    if (gameState == FPS::InputSystem::GameState::Pause) {
        canvas->SetActive(false);
    } else if (gameState == FPS::InputSystem::GameState::Play) {
        canvas->SetActive(true);
    }
}
