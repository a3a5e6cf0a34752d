#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/data/DataFile.h"
#include "content/items/ItemModel.h"
#include "content/items/ItemRecord.h"

namespace engine {
class Resources;
class Texture;
}  // namespace engine

namespace content {

// An item the game can place in a storage unit: its record, its baked model and its icon, a texture the
// icon studio's cameras draw the model into.
struct CatalogueItem {
    ItemRecord record;
    ItemModel model;
    std::shared_ptr<engine::Texture> icon;
};

// Every item of assets/items/items.json. Entries with bad data are reported, naming the file and the entry,
// and left out; the others load.
class ItemCatalogue {
public:
    static constexpr const char* kFile = "items/items.json";
    static constexpr int kIconSize = 128;

    static std::shared_ptr<ItemCatalogue> Load(const engine::Resources& resources);
    // `file` only names the source in error messages.
    static std::shared_ptr<ItemCatalogue> FromText(std::string_view text, std::string_view file = kFile);

    const std::vector<CatalogueItem>& items() const { return m_Items; }
    // Null when no item has that exact name.
    const CatalogueItem* Find(std::string_view name) const;
    const DataErrors& errors() const { return m_Errors; }

private:
    void Read(std::string_view text, std::string_view file);
    // Bakes every item's model, on a few threads.
    void BakeModels();
    // Empty when the record can be used; otherwise what is wrong with it.
    std::string Problem(const ItemRecord& record) const;

    ItemMaterials m_Materials;
    std::vector<CatalogueItem> m_Items;
    DataErrors m_Errors;
};

}  // namespace content
