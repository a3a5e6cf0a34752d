#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// What the player needs of a parked vehicle: where to stand after leaving it.
class ParkedVehicle : public engine::Component {
public:
    // Its first child is where the player stands after leaving the vehicle.
    engine::Ref<engine::Transform> spawnPoints;
};
