#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ItemInteractionUI;

namespace engine::ui {
class Image;
}

namespace content {

// Fills the scan bar of the item panel as the press is held still.
class ScanProgress : public engine::Component {
public:
    engine::Ref<ItemInteractionUI> panel;
    engine::Ref<engine::ui::Image> fill;

protected:
    void LateUpdate() override;
};

}  // namespace content
