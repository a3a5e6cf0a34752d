#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GuideItemLoadOnTruck;

// On the load bed's volume: tells the counting step of the items that enter and leave it.
class GuideLoadItemTrigger : public engine::Component {
public:
    engine::Ref<GuideItemLoadOnTruck> ItemLoadOnTruck;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
