#pragma once

#include <vector>

#include "crosspromo/service/KIV_Settings.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"

namespace content {

// Once the cross-promotion service has its catalogue, starts filling its more-games cache and switches on
// the placements that ask it for ads when they are enabled (a request made earlier would find nothing).
class CrossPromotionStart : public engine::Component {
public:
    engine::Ref<kiv::KIV_Settings> service;
    std::vector<engine::Ref<engine::GameObject>> placements;

protected:
    void Start() override;

private:
    engine::Coroutine WaitForTheCatalogue();
};

}  // namespace content
