/*
 * Reads the sets of contents from JSON, keeps those that fit a unit, and builds a kept set as
 * objects in a scene. Read turns the text into records and passes them through Problem, which
 * looks the items up in the ItemCatalogue and compares their floor areas; a refused record leaves
 * a message in the errors and the rest go on. BuildContents later trusts that check and places the
 * items without testing again, so it should get the same item catalogue the contents were checked
 * against.
 */
#include "content/items/ContentsCatalogue.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "content/items/ItemCatalogue.h"
#include "content/items/ItemObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonUtility.h"
#include "engine/mesh/Bounds.h"
#include "engine/resources/Resources.h"
#include "game/storage/Collectable.h"
#include "game/storage/StorageItemPack.h"

namespace content {

namespace {

// Items stand a hair above the floor so that they never start inside it.
constexpr float kFloorClearance = 0.005f;
// Footprints may touch; only a real overlap is refused.
constexpr float kOverlapTolerance = 0.001f;

// The floor area an item takes at its place, as a box on the floor's X and Z.
struct Footprint {
    // Both corners hold the world's Z in their y.
    glm::vec2 min;
    glm::vec2 max;
};

// Turns the model's box about the vertical and takes the upright box around the result, so a
// slanted item claims more floor than it covers. Half sides of 0.5 and 0.25 become 0.25 and 0.5 at
// 90 degrees, but about 0.53 both ways at 45. The box is made from the extents alone, so it is
// centred on the placement.
Footprint FootprintOf(const CatalogueItem& item, const ContentsPlacement& placement) {
    const glm::vec3 extents = item.model.bounds.extents();
    const engine::Bounds turned = engine::Bounds{-extents, extents}.Transformed(
        glm::rotate(glm::mat4(1.0f), glm::radians(placement.yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
    return {placement.position + glm::vec2(turned.min.x, turned.min.z),
            placement.position + glm::vec2(turned.max.x, turned.max.z)};
}

// Boxes overlap when their spans cross on both axes. Two that share an edge at x = 1 don't: 1 < 1
// - 0.001 is false.
bool Overlap(const Footprint& a, const Footprint& b) {
    return a.min.x < b.max.x - kOverlapTolerance && b.min.x < a.max.x - kOverlapTolerance &&
           a.min.y < b.max.y - kOverlapTolerance && b.min.y < a.max.y - kOverlapTolerance;
}

// Half the floor is 1.5 m, so an edge may reach 1.501 before it counts as off.
bool OnFloor(const Footprint& footprint) {
    const glm::vec2 half{ContentsCatalogue::kFloorWidth * 0.5f, ContentsCatalogue::kFloorDepth * 0.5f};
    return glm::all(glm::greaterThanEqual(footprint.min, -half - kOverlapTolerance)) &&
           glm::all(glm::lessThanEqual(footprint.max, half + kOverlapTolerance));
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

std::shared_ptr<ContentsCatalogue> ContentsCatalogue::Load(const engine::Resources& resources,
                                                           const ItemCatalogue& items) {
    auto catalogue = std::make_shared<ContentsCatalogue>();
    // An unreadable file still gives a catalogue, an empty one with the reason in errors(), so
    // callers need no null check.
    if (const auto text = ReadDataText(resources, kFile, catalogue->m_Errors)) {
        catalogue->Read(*text, items, kFile);
    }
    return catalogue;
}

std::shared_ptr<ContentsCatalogue> ContentsCatalogue::FromText(std::string_view text,
                                                               const ItemCatalogue& items,
                                                               std::string_view file) {
    auto catalogue = std::make_shared<ContentsCatalogue>();
    catalogue->Read(text, items, file);
    return catalogue;
}

// The pointer leads into m_Contents and holds for the catalogue's life, since nothing is added
// after loading.
const ContentsRecord* ContentsCatalogue::Find(std::string_view name) const {
    for (const ContentsRecord& record : m_Contents) {
        if (record.name == name) return &record;
    }
    return nullptr;
}

void ContentsCatalogue::Read(std::string_view text, const ItemCatalogue& items, std::string_view file) {
    const std::vector<nlohmann::json> entries = ReadDataList(text, file, "contents", m_Errors);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ContentsRecord record;
        if (const engine::JsonResult read = engine::FromJsonOverwrite(entries[i], record); !read) {
            m_Errors.push_back(EntryError(file, i, EntryName(entries[i], "name"), read.Error()));
            continue;
        }
        // Checked before the record is added, so Find sees just the sets accepted so far: of two
        // with one name the first is kept, and a refused set leaves its name free.
        if (std::string problem = Problem(record, items); !problem.empty()) {
            m_Errors.push_back(EntryError(file, i, record.name, problem));
            continue;
        }
        m_Contents.push_back(std::move(record));
    }
}

std::string ContentsCatalogue::Problem(const ContentsRecord& record, const ItemCatalogue& items) const {
    if (record.name.empty()) return "the contents have no name";
    if (Find(record.name) != nullptr) return "other contents already have this name";
    const std::size_t count = record.items.size();
    if (count < kMinItems || count > kMaxItems) {
        return "holds " + std::to_string(count) + " items, a unit holds " + std::to_string(kMinItems) +
               " to " + std::to_string(kMaxItems);
    }
    std::vector<Footprint> taken;
    for (std::size_t i = 0; i < count; ++i) {
        const ContentsPlacement& placement = record.items[i];
        const std::string where = "items[" + std::to_string(i) + "] " + Quoted(placement.item) + ": ";
        const CatalogueItem* item = items.Find(placement.item);
        if (item == nullptr) return where + "no such item";
        // Tested before the footprint, which would carry a NaN or infinite yaw into its corners. A
        // position needs no such test: comparisons with NaN are false and infinity exceeds the
        // floor, so OnFloor refuses both.
        if (!std::isfinite(placement.yaw)) return where + "yaw: not a number of degrees";
        const Footprint footprint = FootprintOf(*item, placement);
        if (!OnFloor(footprint)) return where + "stands off the unit's floor";
        for (std::size_t other = 0; other < taken.size(); ++other) {
            if (Overlap(footprint, taken[other])) {
                return where + "overlaps items[" + std::to_string(other) + "] " +
                       Quoted(record.items[other].item);
            }
        }
        // A failure returns at once, so `taken` has one entry per earlier item and its index also
        // serves for record.items.
        taken.push_back(footprint);
    }
    return {};
}

std::string ContentsTemplatePath(std::string_view contentsName) {
    return ContentsCatalogue::kTemplatePrefix + std::string(contentsName);
}

engine::GameObject& BuildContents(engine::Scene& scene, const ContentsRecord& record,
                                  const ItemCatalogue& items, engine::Transform* parent) {
    engine::GameObject& root = scene.CreateGameObject(record.name, parent);
    auto& pack = root.AddComponent<StorageItemPack>();
    for (const ContentsPlacement& placement : record.items) {
        const CatalogueItem* item = items.Find(placement.item);
        // The catalogue only keeps contents whose items all exist.
        if (item == nullptr) continue;
        engine::GameObject& object = BuildItemObject(scene, *item, &root.transform());
        // The object's origin is at the model's middle, so it is raised by half the height: a
        // model 0.8 m tall stands at 0.4 + 0.005 = 0.405.
        const float standHeight = item->model.bounds.extents().y + kFloorClearance;
        // The placement's second coordinate is the floor's Z.
        object.transform().SetLocalPosition({placement.position.x, standHeight, placement.position.y});
        object.transform().SetLocalEulerAngles({0.0f, placement.yaw, 0.0f});
        pack.collectable.emplace_back(object.GetComponent<Collectable>());
    }
    return root;
}

}  // namespace content
