#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "sdk/core/singleton/Singleton.h"

class Collectable;

// The items loaded in the vehicle at the last entry: the stock the pawn shop offers.
class DataManager : public VelmoraSDKSlim::Singleton<DataManager> {
public:
    using CollectableList = std::vector<engine::Ref<Collectable>>;

    // The very list the parked vehicle gathered into, shared so that both see every sale.
    std::shared_ptr<CollectableList> collectables = std::make_shared<CollectableList>();

    // Takes a sold item off the list and destroys its object.
    void RemoveCollectable(Collectable& collectable);
};
