#pragma once

#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A water volume: a player or a driven vehicle that falls in is put back at the nearest safe place.
class WaterController : public engine::Component {
public:
    static constexpr int kPlayerIndex = 0;
    static constexpr int kVehicleIndex = 1;

    // Scene data: the safe places, at least one; a vehicle set down at one faces the way it faces.
    std::vector<engine::Ref<engine::Transform>> checkPoints;
    // The nearest checkpoint last found and its distance.
    int indexObj = 0;
    float shortDistance = 0.0f;

    // Finds the checkpoint nearest `current` (a tie keeps the earlier one), then resets the player (index 0)
    // or the driven vehicle (index 1) there.
    void CheckShortestDistance(engine::GameObject& current, int index);
    void Reset_(engine::GameObject& obj, int index);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void OnBodyEntered(engine::GameObject& body);
};
