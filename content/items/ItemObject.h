#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace content {

struct CatalogueItem;

// Storage-unit items live on their own layer, which the look ray and the vehicles' load beds test.
inline constexpr int kItemLayer = 12;

// A fresh item object of the catalogue entry: its model, a rigid body (at rest: kinematic, collider off,
// until its unit is activated), a box collider around the model, the `Collectable` with the item's
// description (unpriced: its unit draws the price), an `InteractableObject` that needs the hand and names
// the item, and a hidden outline shown while the item is targeted. Its origin is the middle of the model.
engine::GameObject& BuildItemObject(engine::Scene& scene, const CatalogueItem& item,
                                    engine::Transform* parent = nullptr);

}  // namespace content
