#include "content/items/ItemIconStudio.h"

#include <algorithm>

#include "content/items/ItemCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace content {

namespace {

// Beyond the far plane of every camera in the town.
constexpr glm::vec3 kStudioOrigin{0.0f, -2000.0f, 0.0f};
// Apart enough that no camera's view reaches a neighbouring model.
constexpr float kSpotSpacing = 10.0f;
constexpr int kSpotsPerRow = 10;
// Seen from the front left and a little above, as an item sits on a shop shelf.
constexpr glm::vec3 kViewAngles{22.0f, 35.0f, 0.0f};
// Room around the model inside the picture.
constexpr float kFrameMargin = 1.08f;
constexpr float kCameraStandOff = 1.0f;

void AddIconCamera(engine::Scene& scene, ItemIconStudio& studio, const CatalogueItem& item,
                   engine::Transform& spot) {
    const float radius = std::max(glm::length(item.model.bounds.extents()), 0.01f);
    engine::GameObject& eye = scene.CreateGameObject("Icon Camera", &spot);
    eye.SetLayer(ItemIconStudio::kStudioLayer);
    eye.transform().SetLocalEulerAngles(kViewAngles);
    eye.transform().SetLocalPosition(-eye.transform().forward() * (radius + kCameraStandOff));

    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(radius * kFrameMargin);
    camera.SetNearClipPlane(0.05f);
    camera.SetFarClipPlane(2.0f * (radius + kCameraStandOff));
    camera.SetCullingMask(1u << ItemIconStudio::kStudioLayer);
    // A transparent background lets the shop's cell show behind the item.
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(glm::vec4(0.0f));
    camera.SetTargetTexture(item.icon);
    studio.cameras.emplace_back(&camera);
}

}  // namespace

void ItemIconStudio::LateUpdate() {
    // Every camera was built enabled, so the first frame draws every icon.
    if (!m_FirstFrameDrawn) {
        m_FirstFrameDrawn = true;
        return;
    }
    for (engine::Ref<engine::Camera>& camera : cameras) {
        if (engine::Camera* alive = camera.Get()) alive->SetEnabled(false);
    }
    SetEnabled(false);  // nothing is left to do
}

ItemIconStudio& BuildItemIconStudio(engine::Scene& scene, const ItemCatalogue& catalogue) {
    engine::GameObject& root = scene.CreateGameObject("Item Icon Studio");
    root.SetLayer(ItemIconStudio::kStudioLayer);
    root.transform().SetPosition(kStudioOrigin);
    auto& studio = root.AddComponent<ItemIconStudio>();
    const std::vector<CatalogueItem>& items = catalogue.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        engine::GameObject& spot = scene.CreateGameObject(items[i].record.name, &root.transform());
        spot.SetLayer(ItemIconStudio::kStudioLayer);
        const auto column = static_cast<float>(static_cast<int>(i) % kSpotsPerRow);
        const auto row = static_cast<float>(static_cast<int>(i) / kSpotsPerRow);
        spot.transform().SetLocalPosition({column * kSpotSpacing, 0.0f, row * kSpotSpacing});
        AddItemModel(scene, items[i].model, spot.transform(), ItemIconStudio::kStudioLayer);
        AddIconCamera(scene, studio, items[i], spot.transform());
    }
    return studio;
}

}  // namespace content
