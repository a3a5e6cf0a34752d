#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

inline constexpr const char* kEnterCarButtonName = "EnterCar";
inline constexpr const char* kExitCarButtonName = "ExitCar";

// The driving interface: the pedals and steering buttons (shown while driving) and the buttons that enter
// the parked vehicle looked at ("EnterCar") and leave the driven one ("ExitCar"). All start hidden; the
// vehicles show them. The scene hands these to the popup manager.
struct VehicleControls {
    engine::GameObject* vehicleControlUI = nullptr;
    engine::GameObject* enterCar = nullptr;
    engine::GameObject* exitCar = nullptr;
};

// Builds the controls on the HUD canvas.
VehicleControls BuildVehicleControls(engine::Transform& hudCanvas);

}  // namespace content
