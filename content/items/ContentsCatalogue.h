#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "content/data/DataFile.h"

namespace engine {
class GameObject;
class Resources;
class Scene;
class Transform;
}  // namespace engine

namespace content {

class ItemCatalogue;

// Where an item stands in its unit: `position` is (x, z) on the unit's floor, from the middle of the unit,
// in metres; `yaw` turns it about the vertical, in degrees.
struct ContentsPlacement {
    std::string item;
    glm::vec2 position{0.0f};
    float yaw = 0.0f;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("item", item);
        visitor("position", position);
        visitor("yaw", yaw);
    }
};

// One storage unit's contents, registered as the object template "Contents/<name>".
struct ContentsRecord {
    std::string name;
    std::vector<ContentsPlacement> items;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("name", name);
        visitor("items", items);
    }
};

// The contents of assets/auctions/contents.json. A set of contents is refused, with an error naming the
// file and the entry, when it has fewer than kMinItems or more than kMaxItems items, names an unknown item,
// or places items off the floor or over each other.
class ContentsCatalogue {
public:
    static constexpr const char* kFile = "auctions/contents.json";
    static constexpr const char* kTemplatePrefix = "Contents/";
    static constexpr std::size_t kMinItems = 6;
    static constexpr std::size_t kMaxItems = 12;
    // The unit's floor, centred on the unit's origin.
    static constexpr float kFloorWidth = 3.0f;
    static constexpr float kFloorDepth = 3.0f;

    static std::shared_ptr<ContentsCatalogue> Load(const engine::Resources& resources,
                                                   const ItemCatalogue& items);
    static std::shared_ptr<ContentsCatalogue> FromText(std::string_view text, const ItemCatalogue& items,
                                                       std::string_view file = kFile);

    const std::vector<ContentsRecord>& contents() const { return m_Contents; }
    const ContentsRecord* Find(std::string_view name) const;
    const DataErrors& errors() const { return m_Errors; }

private:
    void Read(std::string_view text, const ItemCatalogue& items, std::string_view file);
    std::string Problem(const ContentsRecord& record, const ItemCatalogue& items) const;

    std::vector<ContentsRecord> m_Contents;
    DataErrors m_Errors;
};

// "Contents/<name>".
std::string ContentsTemplatePath(std::string_view contentsName);

// The contents' root (named after the template) carrying a `StorageItemPack` that lists its items in the
// record's order, each item standing on the floor at its place.
engine::GameObject& BuildContents(engine::Scene& scene, const ContentsRecord& record,
                                  const ItemCatalogue& items, engine::Transform* parent = nullptr);

}  // namespace content
