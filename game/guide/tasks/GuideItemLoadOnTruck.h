#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/storage/interaction/IInteractable.h"

// A step that counts the items the player puts into the parked vehicle's load bed. An item counts once it
// lies in the bed's volume and is no longer carried; it counts again only after leaving and coming back.
// The volume stays with the pickup when the player moves it: each drive parks a new vehicle object.
class GuideItemLoadOnTruck : public engine::Component, public IInteractable {
public:
    // Where the bed's volume sits on the parked vehicle.
    static constexpr glm::vec3 kBedOffset{0.0f, 0.75f, -1.5f};

    // The bed's volume; moved onto the parked vehicle on the first frame and onto each one parked after.
    engine::Ref<engine::Transform> trigger;
    int totalObjects = 0;
    int collectedObjects = 0;
    // The item last seen entering the volume, until it is counted or leaves.
    engine::Ref<engine::GameObject> currObj;

    void OnEnter(engine::GameObject& item) override;
    void OnExit(engine::GameObject& item) override;

    // Subscribed to the vehicles' events while the step runs.
    void VehicleEntered(engine::Transform& parked);
    void VehicleExited(engine::Transform& parked);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void PutVolumeOn(engine::Transform& vehicle);
    void ShowCount() const;
};
