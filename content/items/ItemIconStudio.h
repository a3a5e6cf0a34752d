#pragma once

#include <cstddef>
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
// it into the item's icon. All icons are drawn on the first frame. A target the screen has not shown for a
// while may be dropped by the GPU, so the studio keeps drawing them again a few per frame, each within
// `kRefreshFrames` frames.
class ItemIconStudio : public engine::Component {
public:
    static constexpr int kStudioLayer = 31;
    static constexpr int kRefreshFrames = 60;

    std::vector<engine::Ref<engine::Camera>> cameras;

    // How many icons each frame after the first draws again.
    std::size_t IconsPerFrame() const;

protected:
    void LateUpdate() override;

private:
    bool m_FirstFrameDrawn = false;
    std::size_t m_Next = 0;
};

// The studio object "Item Icon Studio" with one camera and model per item of the catalogue.
ItemIconStudio& BuildItemIconStudio(engine::Scene& scene, const ItemCatalogue& catalogue);

}  // namespace content
