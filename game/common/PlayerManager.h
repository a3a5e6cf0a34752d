#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/InputSystem.h"
#include "sdk/core/singleton/Singleton.h"

namespace engine {
class FirstPersonController;
class FollowCamera;
class Rigidbody;
class TrafficComponent;
}  // namespace engine

class DirectionalArrow;
class RaySystem;
class ToolManager;

// The on-foot player: shows and hides it (auctions, the shop screen, driving), knows what its hand
// carries, hands over to and from a vehicle, switches the follow-camera presets and makes the one-time
// starting grant. Its object's children are the player's body (the third child) and camera set-up.
class PlayerManager : public VelmoraSDKSlim::Singleton<PlayerManager> {
public:
    // Ahead of the walker it gates, so a change of canControl holds from the same frame.
    static constexpr int ExecutionOrder = -1;
    static constexpr const char* kAddMoneyKey = "AddMoney";
    static constexpr const char* kTrafficSystemTag = "TrafficSystem";

    // Scene data.
    engine::Ref<RaySystem> raySystem;
    engine::Ref<ToolManager> TM;
    // The road traffic's player reference; found on the object tagged "TrafficSystem" when enabled.
    engine::Ref<engine::TrafficComponent> trafficComponent;
    // The hold point carried items hang from.
    engine::Ref<engine::Rigidbody> jointPoint;
    engine::Ref<DirectionalArrow> dirArrow;
    // The carried item, or empty.
    engine::Ref<engine::Transform> objectHolder;
    // Whether the player may walk and look; handed to the walker every frame.
    bool canControl = true;
    // The walker that canControl gates.
    engine::Ref<engine::FirstPersonController> firstPersonController;
    // The on-foot controls canvas; hidden while the tool selector is open.
    engine::Ref<engine::GameObject> canvas;
    // The player's reference point: given to the traffic, the path marker and moved by the water reset.
    engine::Ref<engine::Transform> center;
    // Coins of the one-time starting grant.
    int amountMoney = 0;
    // The follow camera the presets drive (its offset and aim stages).
    engine::Ref<engine::FollowCamera> followCamera;

    bool IsHandEmpty() const { return !objectHolder; }

    // Shows (true) or hides the on-foot player; it stays hidden while the driving controls are shown.
    void PlayerStatus(bool state);
    void PlayerEnterVehicle(engine::Transform& vehicle);
    // Puts the player back on foot at the first spawn point of the new parked vehicle.
    void PlayerExitVehicle(engine::Transform& vehicle);
    // Shows or hides the on-foot path arrow.
    void PathStatus(bool status);
    // Shows or hides every child of the player's object.
    void ChildStatus(bool enable);
    void ControlsStatus(bool state);
    // The starting grant, once per install.
    void AddMoney();
    // Follow-camera presets: a high view from behind, and a closer one.
    void CameraSettings();
    void CenterCameraSettings();
    // Pause hides the on-foot controls canvas, Play shows it.
    void UpdateGameState(FPS::InputSystem::GameState gameState);

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyCameraPreset(const glm::vec3& followOffset);
    void FollowWithTraffic();

    bool m_Subscribed = false;
};
