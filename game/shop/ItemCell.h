#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Texture;
namespace ui {
class RawImage;
}
}  // namespace engine

class Collectable;

// One cell of the shop's grid (a button): it shows an item's icon and, pressed, puts the item in the
// detail panel.
class ItemCell : public engine::Component {
public:
    engine::Ref<engine::ui::RawImage> icon;
    // The item shown.
    engine::Ref<Collectable> collectable;

    void Init(Collectable& collectable_);
    // The cell's button.
    void SelectCell();

private:
    // The image draws the texture without owning it, so the cell keeps the icon alive while it shows it.
    std::shared_ptr<engine::Texture> m_ShownIcon;
};
