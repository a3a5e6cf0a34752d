#pragma once

#include <string>

#include "engine/core/Component.h"

// A step that waits until the player carries the item named `itemName`.
class CollectAnItem : public engine::Component {
public:
    std::string itemName;

protected:
    void Update() override;
};
