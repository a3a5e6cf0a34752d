/*
 * Assembles a storage item in the scene from its catalogue entry. The baked model goes in first,
 * centred on the object, and its bounds then size the collider and, when the record names no mass,
 * the weight. The Collectable and the InteractableObject come last because they are handed the
 * body, collider and outline made before them.
 */
#include "content/items/ItemObject.h"

#include <algorithm>

#include "content/items/ItemCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Outline.h"
#include "game/common/ToolType.h"
#include "game/storage/Collectable.h"
#include "game/storage/interaction/InteractableObject.h"

namespace content {

namespace {

// Light enough for the hold point's spring to carry anything; bigger things weigh more.
constexpr float kKilogramsPerCubicMetre = 40.0f;
constexpr float kLightestMass = 0.3f;
constexpr float kHeaviestMass = 3.0f;
// A collider never gets thinner than this, so a flat item still has a box to hit.
constexpr float kThinnestCollider = 0.02f;

// A positive mass in the record is used as it stands, without the clamp. Otherwise the volume of
// the bounds decides: 0.5 x 0.3 x 0.2 is 0.03 cubic metres, so 1.2 kg, while a 0.5 cube would
// reach 5 kg and is held to 3.
float MassOf(const CatalogueItem& item) {
    if (item.record.mass > 0.0f) return item.record.mass;
    const glm::vec3 size = item.model.bounds.size();
    return std::clamp(size.x * size.y * size.z * kKilogramsPerCubicMetre, kLightestMass, kHeaviestMass);
}

ItemDetails DetailsOf(const CatalogueItem& item) {
    ItemDetails details;
    details.icon = item.icon;
    details.itemName = item.record.name;
    details.itemType = item.record.type;
    details.itemCategory = item.record.category;
    details.itemQuality = item.record.quality;
    details.instantSell = item.record.instantSell;
    return details;
}

}  // namespace

engine::GameObject& BuildItemObject(engine::Scene& scene, const CatalogueItem& item,
                                    engine::Transform* parent) {
    engine::GameObject& object = scene.CreateGameObject(item.record.name, parent);
    object.SetLayer(kItemLayer);
    // The model's objects are separate from this one, so the layer is passed on for them too.
    AddItemModel(scene, item.model, object.transform(), kItemLayer);

    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetMass(MassOf(item));
    body.SetIsKinematic(true);
    auto& collider = object.AddComponent<engine::BoxCollider>();
    // The minimum applies to each axis on its own: 0.4 x 0.005 x 0.3 becomes 0.4 x 0.02 x 0.3. No
    // centre is set, as the model's middle already lies on this object's origin.
    collider.SetSize(glm::max(item.model.bounds.size(), glm::vec3(kThinnestCollider)));
    collider.SetEnabled(false);

    auto& outline = object.AddComponent<engine::Outline>();
    outline.SetEnabled(false);

    auto& collectable = object.AddComponent<Collectable>();
    collectable.itemDetails = DetailsOf(item);
    collectable.rb = &body;
    collectable.col = &collider;

    auto& interactable = object.AddComponent<InteractableObject>();
    interactable.toolType = ToolType::Hand;
    // The receiver is the item object itself, which also carries the Collectable.
    interactable.preInteractReceiver = &object;
    interactable.statement = item.record.name;
    interactable.ouline = &outline;
    return object;
}

}  // namespace content
