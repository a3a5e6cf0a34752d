#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/ParkedVehicle.h"
#include "game/storage/interaction/IDropTarget.h"
#include "game/storage/interaction/IReceiver.h"

class Collectable;

// A parked vehicle. Looking at it offers the enter button, and an item let go while looking at it drops into
// its load bed; entering gathers the items lying in the bed into the trunk and hands over to the driveable
// version of the vehicle.
class IdleVehicle : public ParkedVehicle, public IReceiver, public IDropTarget {
public:
    static constexpr float kDefaultRadius = 5.0f;

    // The trunk object that holds the loaded items, or empty.
    engine::Ref<engine::Transform> vehicleTruck;
    // The centre of the load bed.
    engine::Ref<engine::Transform> truckPoint;
    // Gathering radius around the load-bed centre.
    float radius = kDefaultRadius;
    // The layers whose bodies are gathered (a layer mask).
    std::uint32_t interactableLayer = 0;
    // The gathered items; shared with the shop's stock, so a sale shows here too.
    std::shared_ptr<std::vector<engine::Ref<Collectable>>> collectedObjects =
        std::make_shared<std::vector<engine::Ref<Collectable>>>();
    // The enter button currently calls this vehicle.
    bool isListenerAdded = false;

    // A tap on the vehicle does nothing; the enter button does the entering.
    void Receiver(engine::GameObject& interactive) override;
    // The pointer moved on or off the vehicle: the enter button follows.
    void PreReceiver(engine::GameObject& interactive, bool state) override;
    // Over the middle of the load bed, high enough for an item to fall in clear of its walls.
    glm::vec3 DropPoint() const override;

    void EnterCar(bool enable);
    // The enter button.
    void CreateVehicle();
    void CollectObjects();
    void FixCollectables();
    void SetTrunk(engine::Transform& trunk);

protected:
    void Start() override;
};
