#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace content {

class ItemCatalogue;

// Far below the town, where no other camera reaches: a copy of every item's model with a camera that draws
// it into the item's icon. Every icon is drawn on the first frame; then the cameras are switched off, as the
// renderer keeps what was drawn into a target for as long as the target lives.
class ItemIconStudio : public engine::Component {
public:
    static constexpr int kStudioLayer = 31;

    std::vector<engine::Ref<engine::Camera>> cameras;

protected:
    void LateUpdate() override;

private:
    bool m_FirstFrameDrawn = false;
};

// The studio object "Item Icon Studio" with one camera and model per item of the catalogue.
ItemIconStudio& BuildItemIconStudio(engine::Scene& scene, const ItemCatalogue& catalogue);

}  // namespace content
