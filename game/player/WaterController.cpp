#include "game/player/WaterController.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/common/FadeSystem.h"
#include "game/common/PlayerManager.h"
#include "game/player/vehicles/VehicleManager.h"

namespace {
constexpr const char* kPlayerTag = "Player";
constexpr const char* kVehicleTag = "Vehicle";
constexpr int kResetFadeSeconds = 2;
// The player's own reset clears more slowly, so the new place is not seen popping in.
constexpr int kPlayerShownFadeSeconds = 4;
}  // namespace

void WaterController::OnTriggerEnter(engine::Collider& other) {
    OnBodyEntered(other.gameObject());
}

void WaterController::OnCollisionEnter(const engine::Collision& collision) {
    OnBodyEntered(collision.gameObject());
}

void WaterController::OnBodyEntered(engine::GameObject& body) {
    if (body.CompareTag(kPlayerTag)) {
        CheckShortestDistance(body, kPlayerIndex);
    } else if (body.CompareTag(kVehicleTag)) {
        CheckShortestDistance(body, kVehicleIndex);
    }
}

void WaterController::CheckShortestDistance(engine::GameObject& current, int index) {
    indexObj = 0;
    shortDistance = std::numeric_limits<float>::max();
    bool found = false;
    const glm::vec3 from = current.transform().position();
    for (std::size_t i = 0; i < checkPoints.size(); ++i) {
        const engine::Transform* checkPoint = checkPoints[i].Get();
        if (checkPoint == nullptr) continue;
        const float distance = glm::distance(from, checkPoint->position());
        if (distance < shortDistance) {
            shortDistance = distance;
            indexObj = static_cast<int>(i);
            found = true;
        }
    }
    if (!found) {
        engine::Engine::Get().log().Error("WaterController on '" + gameObject().name() +
                                          "' has no checkpoint to put '" + current.name() + "' back on");
        indexObj = 0;
        shortDistance = 0.0f;
        return;
    }

    if (index == kVehicleIndex) {
        // A vehicle body with nobody driving it (a parked one) is left where it fell.
        if (VehicleManager::IsInstanceNull()) return;
        if (engine::GameObject* runningCar = VehicleManager::Instance().runningCar.Get()) {
            Reset_(*runningCar, kVehicleIndex);
        }
    } else if (index == kPlayerIndex) {
        if (engine::Transform* center = PlayerManager::Instance().center.Get()) {
            Reset_(center->gameObject(), kPlayerIndex);
        }
    }
}

void WaterController::Reset_(engine::GameObject& obj, int index) {
    FadeSystem& fade = FadeSystem::Instance();
    fade.FadeOut(kResetFadeSeconds);
    const engine::Transform* checkPoint =
        indexObj >= 0 && static_cast<std::size_t>(indexObj) < checkPoints.size() ? checkPoints[indexObj].Get()
                                                                                 : nullptr;
    if (checkPoint == nullptr) {
        engine::Engine::Get().log().Error("WaterController on '" + gameObject().name() +
                                          "' has no checkpoint " + std::to_string(indexObj));
    } else if (index == kVehicleIndex) {
        // Set down as the checkpoint faces, away from the water: facing it, the first push on the throttle
        // would drive it straight back in.
        VehicleManager::Instance().vehicleRegistry().MovePlayerVehicle(
            {checkPoint->position(), checkPoint->rotation()});
    } else if (index == kPlayerIndex) {
        // Hidden while it is moved, so the move is a teleport rather than a walk through the world.
        obj.SetActive(false);
        obj.transform().SetPosition(checkPoint->position());
        obj.SetActive(true);
        fade.FadeOut(kPlayerShownFadeSeconds);
    }
    indexObj = 0;
    shortDistance = 0.0f;
}
