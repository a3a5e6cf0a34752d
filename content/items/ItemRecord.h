#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/reflect/EnumNames.h"
#include "game/storage/ItemDetails.h"

namespace content {

// The primitive a part of an item's model is made of. Every shape fills a 1 x 1 x 1 box centred on its
// origin before the part's size stretches it.
enum class ItemPartShape { Box, Cylinder, Sphere, Cone, Wedge };

// One primitive of an item's model, placed relative to the item's origin (the middle of its footprint, on
// the floor).
struct ItemPart {
    ItemPartShape shape = ItemPartShape::Box;
    glm::vec3 size{0.1f};
    glm::vec3 offset{0.0f};
    // Degrees about X, Y and Z.
    glm::vec3 rotation{0.0f};
    glm::vec3 color{0.8f};
    // Lit from within (screens, bulbs): drawn at full colour whatever the light.
    bool glow = false;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("shape", shape);
        visitor("size", size);
        visitor("offset", offset);
        visitor("rotation", rotation);
        visitor("color", color);
        visitor("glow", glow);
    }
};

// One entry of assets/items/items.json: what the item is and how its model is built.
struct ItemRecord {
    std::string name;
    ItemDetails::ItemType type = ItemDetails::ItemType::Junk;
    ItemDetails::ItemCategory category = ItemDetails::ItemCategory::Sports;
    ItemDetails::ItemQuality quality = ItemDetails::ItemQuality::Unknown;
    bool instantSell = false;
    // Kilograms; 0 lets the model's size decide.
    float mass = 0.0f;
    std::vector<ItemPart> parts;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("name", name);
        visitor("type", type);
        visitor("category", category);
        visitor("quality", quality);
        visitor("instantSell", instantSell);
        visitor("mass", mass);
        visitor("parts", parts);
    }
};

}  // namespace content

LOCKUP_ENUM_NAMES(content::ItemPartShape, Box, Cylinder, Sphere, Cone, Wedge);
