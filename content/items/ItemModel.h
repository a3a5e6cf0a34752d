#pragma once

#include <memory>

#include "engine/mesh/Bounds.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class Scene;
class Transform;
}  // namespace engine

namespace content {

struct ItemRecord;

// The two materials every item model draws with: lit surfaces and surfaces lit from within. Both are white
// and take the parts' colours from the meshes' vertex colours, so all items share them.
struct ItemMaterials {
    std::shared_ptr<engine::Material> solid;
    std::shared_ptr<engine::Material> glow;

    static ItemMaterials Make();
};

// An item's look, baked once per item and shared by every copy of it: its lit parts in one mesh and its
// glowing parts in another (either may be null when no part is of that kind).
struct ItemModel {
    std::shared_ptr<engine::Mesh> solid;
    std::shared_ptr<engine::Mesh> glow;
    ItemMaterials materials;
    // Around every part, in the item's space (origin on the floor under the middle of the item).
    engine::Bounds bounds;
};

// Bakes the record's parts. Throws std::invalid_argument for a part the primitives refuse (a size that is
// not positive).
ItemModel BakeItemModel(const ItemRecord& record, const ItemMaterials& materials);

// The model's renderers under a child "Model" of `parent`, placed so that `parent`'s origin sits at the
// middle of the model's bounds; every object made gets `layer`.
engine::GameObject& AddItemModel(engine::Scene& scene, const ItemModel& model, engine::Transform& parent,
                                 int layer);

}  // namespace content
