/*
 * Turns an item's list of primitive parts into at most two combined meshes, then places those
 * meshes in a scene. Baking scales, turns and moves shared unit shapes, sorts them by whether they
 * glow, and merges each group with the part colours attached. The bounds gathered on the way are
 * what placement later uses to centre the model. Baking needs no scene, so one baked model can be
 * added under many parents, which then share its meshes and materials.
 */
#include "content/items/ItemModel.h"

#include <array>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/items/ItemRecord.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/mesh/CombineMeshes.h"
#include "engine/mesh/Primitives.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

// Each shape filling the unit box so that a part's size is its extent; made once and shared by every model.
class UnitShapes {
public:
    static const UnitShapes& Get() {
        static const UnitShapes shapes;
        return shapes;
    }

    // The enum value is the array index, and at() throws std::out_of_range for a value beyond the
    // array.
    const engine::Mesh& Shape(ItemPartShape shape) const {
        return m_Shapes.at(static_cast<std::size_t>(shape));
    }

private:
    // The order must match ItemPartShape: Box, Cylinder, Sphere, Cone, Wedge. A shape added to the
    // enum needs its mesh at the same place here.
    UnitShapes()
        : m_Shapes{engine::MakeBox(glm::vec3(1.0f)), engine::MakeCylinder(0.5f, 1.0f, 16),
                   engine::MakeSphere(0.5f, 14, 7), engine::MakeCone(0.5f, 1.0f, 16),
                   engine::MakeWedge(glm::vec3(1.0f))} {}

    std::array<engine::Mesh, engine::EnumCount<ItemPartShape>()> m_Shapes;
};

// Applied right to left: scale, rotate, then move. The size therefore runs along the part's own
// axes, and the offset places its centre: a box 0.1 high stands on the floor at offset y 0.05.
glm::mat4 PartTransform(const ItemPart& part) {
    return glm::translate(glm::mat4(1.0f), part.offset) *
           glm::mat4_cast(engine::Transform::EulerToQuaternion(part.rotation)) *
           glm::scale(glm::mat4(1.0f), part.size);
}

// An empty group gives null instead of an empty mesh, which BakeItemModel and AddItemModel both
// test for.
std::shared_ptr<engine::Mesh> Combine(const std::vector<engine::MeshPart>& parts, std::string name) {
    if (parts.empty()) return nullptr;
    return std::make_shared<engine::Mesh>(engine::CombineMeshes(parts, std::move(name)));
}

}  // namespace

ItemMaterials ItemMaterials::Make() {
    ItemMaterials materials;
    materials.solid = std::make_shared<engine::Material>("Item");
    materials.glow = std::make_shared<engine::Material>("Item Glow");
    materials.glow->SetFloat("unlit", 1.0f);
    return materials;
}

ItemModel BakeItemModel(const ItemRecord& record, const ItemMaterials& materials) {
    const UnitShapes& shapes = UnitShapes::Get();
    std::vector<engine::MeshPart> solid;
    std::vector<engine::MeshPart> glow;
    for (const ItemPart& part : record.parts) {
        if (part.size.x <= 0.0f || part.size.y <= 0.0f || part.size.z <= 0.0f) {
            throw std::invalid_argument("a part's size must be positive on every axis");
        }
        (part.glow ? glow : solid)
            .push_back({&shapes.Shape(part.shape), PartTransform(part), glm::vec4(part.color, 1.0f)});
    }
    ItemModel model;
    model.materials = materials;
    model.solid = Combine(solid, record.name);
    model.glow = Combine(glow, record.name + " (glow)");
    // The first mesh present sets the bounds and the second only widens them, so the default
    // bounds never mix in. With no parts at all, the bounds keep their default.
    bool first = true;
    for (const auto* mesh : {model.solid.get(), model.glow.get()}) {
        if (mesh == nullptr) continue;
        if (first) {
            model.bounds = mesh->bounds();
            first = false;
        } else {
            model.bounds.Encapsulate(mesh->bounds());
        }
    }
    return model;
}

engine::GameObject& AddItemModel(engine::Scene& scene, const ItemModel& model, engine::Transform& parent,
                                 int layer) {
    engine::GameObject& body = scene.CreateGameObject("Model", &parent);
    body.SetLayer(layer);
    // Moves the middle of the bounds onto the parent's origin: a centre at (0, 0.25, 0) puts the
    // body at (0, -0.25, 0). The glow object hangs under the body, so it takes the same shift.
    body.transform().SetLocalPosition(-model.bounds.center());
    if (model.solid) body.AddComponent<engine::MeshRenderer>(model.solid, model.materials.solid);
    if (model.glow) {
        engine::GameObject& glow = scene.CreateGameObject("Glow", &body.transform());
        glow.SetLayer(layer);
        glow.AddComponent<engine::MeshRenderer>(model.glow, model.materials.glow);
    }
    return body;
}

}  // namespace content
