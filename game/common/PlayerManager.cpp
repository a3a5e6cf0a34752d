#include "game/common/PlayerManager.h"

#include "engine/camera/FollowCamera.h"
#include "engine/loop/Engine.h"
#include "engine/navigation/NavigationMarkers.h"
#include "engine/player/FirstPersonController.h"
#include "engine/render/Camera.h"
#include "engine/traffic/TrafficComponent.h"
#include "game/common/FadeSystem.h"
#include "game/common/PopupManager.h"
#include "game/guide/DirectionalArrow.h"
#include "game/guide/PathSystem.h"
#include "game/player/vehicles/IdleVehicle.h"
#include "game/player/vehicles/VehicleManager.h"
#include "game/storage/interaction/RaySystem.h"
#include "sdk/core/storage/StorageManager.h"

namespace {
constexpr int kShowFadeSeconds = 2;
constexpr int kEnterVehicleFadeSeconds = 1;
// The player's body is the third child of the player's object.
constexpr int kBodyChildIndex = 2;
constexpr double kCameraPresetSeconds = 1.0;
constexpr glm::vec3 kHighFollowOffset{0.0f, 10.0f, -10.0f};
constexpr glm::vec3 kCloseFollowOffset{0.0f, 10.0f, -5.0f};
constexpr float kAimDamping = 4.0f;
}  // namespace

void PlayerManager::OnEnable() {
    if (engine::GameObject* traffic = engine::Engine::Get().scenes().FindWithTag(kTrafficSystemTag)) {
        trafficComponent = traffic->GetComponent<engine::TrafficComponent>();
    }
    FollowWithTraffic();
}

void PlayerManager::Start() {
    VehicleManager::OnVehicleEnter += engine::Bind(this, &PlayerManager::PlayerEnterVehicle);
    VehicleManager::OnVehicleExit += engine::Bind(this, &PlayerManager::PlayerExitVehicle);
    PathSystem::PathStatus += engine::Bind(this, &PlayerManager::PathStatus);
    m_Subscribed = true;
    PlayerStatus(true);
}

void PlayerManager::Update() {
    if (firstPersonController) firstPersonController->SetCanControl(canControl);
}

void PlayerManager::OnDestroy() {
    if (!m_Subscribed) return;
    VehicleManager::OnVehicleEnter -= engine::Bind(this, &PlayerManager::PlayerEnterVehicle);
    VehicleManager::OnVehicleExit -= engine::Bind(this, &PlayerManager::PlayerExitVehicle);
    PathSystem::PathStatus -= engine::Bind(this, &PlayerManager::PathStatus);
    m_Subscribed = false;
}

void PlayerManager::FollowWithTraffic() {
    if (trafficComponent) trafficComponent->SetPlayer(center.Get());
}

void PlayerManager::PlayerStatus(bool state) {
    FadeSystem::Instance().FadeOut(kShowFadeSeconds);
    PathSystem::Instance().player = center;
    FollowWithTraffic();

    const PopupManager& popups = PopupManager::Instance();
    const bool driving = popups.vehicleControlUI && popups.vehicleControlUI->activeSelf();
    const bool shown = state && !driving;
    if (popups.playerControlUI) popups.playerControlUI->SetActive(shown);
    ChildStatus(shown);
}

void PlayerManager::PlayerEnterVehicle(engine::Transform& /*vehicle*/) {
    FadeSystem::Instance().FadeOut(kEnterVehicleFadeSeconds);
    PlayerStatus(false);
}

void PlayerManager::PlayerExitVehicle(engine::Transform& vehicle) {
    PlayerStatus(true);

    if (auto* markers = engine::Engine::Get().scenes().FindObjectOfType<engine::NavigationMarkers>()) {
        markers->SetPlayerCamera(raySystem ? raySystem->gameObject().GetComponent<engine::Camera>()
                                           : nullptr);
        markers->SetPlayerTransform(center.Get());
    }

    engine::Transform* body = transform().GetChild(kBodyChildIndex);
    const IdleVehicle* parked = vehicle.gameObject().GetComponent<IdleVehicle>();
    const engine::Transform* spawnPoints = parked != nullptr ? parked->spawnPoints.Get() : nullptr;
    const engine::Transform* spawnPoint = spawnPoints != nullptr ? spawnPoints->GetChild(0) : nullptr;
    if (body == nullptr || spawnPoint == nullptr) {
        engine::Engine::Get().log().Error(
            "The player cannot be put next to '" + vehicle.gameObject().name() +
            "': " + (body == nullptr ? "the player has no body" : "it has no spawn point"));
        return;
    }
    body->SetPosition(spawnPoint->position());
    body->SetRotation(spawnPoint->rotation());
}

void PlayerManager::PathStatus(bool status) {
    if (dirArrow) dirArrow->gameObject().SetActive(status);
}

void PlayerManager::ChildStatus(bool enable) {
    for (engine::Transform* child : transform().Children())
        child->gameObject().SetActive(enable);
}

void PlayerManager::ControlsStatus(bool state) {
    canControl = state;
    if (firstPersonController) firstPersonController->SetCanControl(canControl);
}

void PlayerManager::AddMoney() {
    engine::PreferenceStore& prefs = engine::Engine::Get().prefs();
    if (prefs.HasKey(kAddMoneyKey)) return;
    VelmoraSDKSlim::StorageManager::Instance().CreditCoins(amountMoney);
    prefs.SetInt(kAddMoneyKey, 0);
    prefs.Save();
}

void PlayerManager::CameraSettings() {
    ApplyCameraPreset(kHighFollowOffset);
}

void PlayerManager::CenterCameraSettings() {
    ApplyCameraPreset(kCloseFollowOffset);
}

void PlayerManager::ApplyCameraPreset(const glm::vec3& followOffset) {
    engine::FollowCamera* camera = followCamera.Get();
    if (camera == nullptr) {
        engine::Engine::Get().log().Error("PlayerManager has no follow camera for its camera presets");
        return;
    }
    engine::TweenSystem& tweens = engine::Engine::Get().tweens();
    // A preset chosen while another one is still moving takes over from where the camera is.
    tweens.KillTarget(*camera);
    engine::Ref<engine::FollowCamera> target = camera;
    tweens
        .To<glm::vec3>([target] { return target ? target->settings().offset : glm::vec3(0.0f); },
                       [target](const glm::vec3& offset) {
                           if (!target) return;
                           engine::FollowCameraSettings settings = target->settings();
                           settings.offset = offset;
                           target->SetSettings(settings);
                       },
                       followOffset, kCameraPresetSeconds)
        .SetTarget(*camera);

    engine::FollowCameraSettings settings = camera->settings();
    settings.lookAtOffset = glm::vec3(0.0f);
    settings.positionDamping = 0.0f;
    settings.rotationDamping = kAimDamping;
    camera->SetSettings(settings);
}

void PlayerManager::UpdateGameState(FPS::InputSystem::GameState gameState) {
    if (!canvas) return;
    if (gameState == FPS::InputSystem::GameState::Pause) {
        canvas->SetActive(false);
    } else if (gameState == FPS::InputSystem::GameState::Play) {
        canvas->SetActive(true);
    }
}
