#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A placement spot: an item dropped into its volume and pressed on snaps onto the spot's ghost pose and stays
// there. A spot takes one item.
class Placeable : public engine::Component {
public:
    static constexpr int kItemLayer = 12;
    // The press that drops the item lets it fall in before it snaps.
    static constexpr double kPlaceDelaySeconds = 0.1;

    // The spot's ghost object: the pose the item takes.
    engine::Ref<engine::Transform> holder;
    // Told of the placement through its `IReceiver`, or empty.
    engine::Ref<engine::GameObject> receiver;
    // The item inside the volume, or empty.
    engine::Ref<engine::GameObject> interactedObj;

    void PlaceObject();

protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
