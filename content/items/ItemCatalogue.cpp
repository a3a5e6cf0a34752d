/*
 * Reads the item records from JSON, checks them and prepares a model and an icon texture for those
 * that pass. Read works in two stages: it first goes through the entries in order on the calling
 * thread, collecting errors and accepted items, then BakeModels fills in the models on several
 * threads. The list has to be complete before the second stage, as the threads write straight into
 * its elements. Once loaded, the catalogue is only read.
 */
#include "content/items/ItemCatalogue.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

#include "engine/json/JsonUtility.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace content {

namespace {

// An enum value outside the declared enumerators has no name, which is how a bad one is
// recognised.
template <engine::NamedEnum E>
bool IsNamed(E value) {
    return !engine::EnumName(value).empty();
}

// Items are carried by hand and stacked in a pickup's bed: anything past these is a typo, and would feed the
// physics masses and extents it cannot step stably.
constexpr float kMaxMass = 500.0f;      // kg
constexpr float kMaxPartExtent = 4.0f;  // m, for a part's edges and its offset from the item's origin

// to_string writes six decimals, so there is a point to stop at: "500.000000" loses its zeros and
// then the point and reads "500", while 0.5 reads "0.5".
std::string Number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

bool IsColour(const glm::vec3& color) {
    return glm::all(glm::greaterThanEqual(color, glm::vec3(0.0f))) &&
           glm::all(glm::lessThanEqual(color, glm::vec3(1.0f)));
}

}  // namespace

std::shared_ptr<ItemCatalogue> ItemCatalogue::Load(const engine::Resources& resources) {
    auto catalogue = std::make_shared<ItemCatalogue>();
    if (const auto text = ReadDataText(resources, kFile, catalogue->m_Errors)) catalogue->Read(*text, kFile);
    return catalogue;
}

std::shared_ptr<ItemCatalogue> ItemCatalogue::FromText(std::string_view text, std::string_view file) {
    auto catalogue = std::make_shared<ItemCatalogue>();
    catalogue->Read(text, file);
    return catalogue;
}

const CatalogueItem* ItemCatalogue::Find(std::string_view name) const {
    for (const CatalogueItem& item : m_Items) {
        if (item.record.name == name) return &item;
    }
    return nullptr;
}

void ItemCatalogue::Read(std::string_view text, std::string_view file) {
    // Made before the baking, whose threads share these materials.
    m_Materials = ItemMaterials::Make();
    const std::vector<nlohmann::json> entries = ReadDataList(text, file, "items", m_Errors);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ItemRecord record;
        if (const engine::JsonResult read = engine::FromJsonOverwrite(entries[i], record); !read) {
            m_Errors.push_back(EntryError(file, i, EntryName(entries[i], "name"), read.Error()));
            continue;
        }
        // Find, used inside, knows just the items accepted so far, so the first of two items with
        // one name wins.
        if (std::string problem = Problem(record); !problem.empty()) {
            m_Errors.push_back(EntryError(file, i, record.name, problem));
            continue;
        }
        CatalogueItem item;
        // Uses the record's name, so it must come before the record is moved into the item.
        item.icon = std::make_shared<engine::Texture>("Icon " + record.name, kIconSize, kIconSize);
        item.icon->SetRenderTarget(true);
        item.record = std::move(record);
        m_Items.push_back(std::move(item));
    }
    // From here the list must not grow: a reallocation would move the items from under the
    // threads.
    BakeModels();
}

void ItemCatalogue::BakeModels() {
    // Baking is most of the catalogue's load and each model stands alone, so a few workers share it with
    // this thread, which takes its part as well.
    constexpr unsigned kMostWorkers = 4;
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound. With 16
    // threads reported the result is 4: three helpers and this thread.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
    std::atomic<std::size_t> next{0};
    const auto bake = [this, &next] {
        // The atomic counter hands an index to one thread alone, so the threads write to different
        // items and need no lock. A thread with a slow model simply takes fewer.
        for (std::size_t i = next++; i < m_Items.size(); i = next++)
            m_Items[i].model = BakeItemModel(m_Items[i].record, m_Materials);
    };
    std::vector<std::future<void>> helpers;
    // Starts no more helpers than there is work for: two items need one helper, and one item or
    // none needs no helper at all.
    for (unsigned i = 1; i < workers && i < m_Items.size(); ++i)
        helpers.push_back(std::async(std::launch::async, bake));
    bake();
    // Waits for the helpers, which use `next` and the items by reference, and rethrows here
    // whatever a bake threw. Should this thread's own bake throw, the futures' destructors still
    // wait, and they run before `next` goes because `helpers` is declared after it.
    for (std::future<void>& helper : helpers)
        helper.get();
}

// Returns the first problem found, so an entry with several faults reports one at a time.
std::string ItemCatalogue::Problem(const ItemRecord& record) const {
    if (record.name.empty()) return "the item has no name";
    if (Find(record.name) != nullptr) return "another item already has this name";
    if (!IsNamed(record.type)) return "type: not an item type";
    if (!IsNamed(record.category)) return "category: not an item category";
    if (!IsNamed(record.quality)) return "quality: not an item quality";
    if (record.mass < 0.0f || record.mass > kMaxMass) return "mass: must be 0 to " + Number(kMaxMass) + " kg";
    if (record.parts.empty()) return "parts: the model needs at least one part";
    for (std::size_t i = 0; i < record.parts.size(); ++i) {
        const ItemPart& part = record.parts[i];
        const std::string where = "parts[" + std::to_string(i) + "].";
        if (!IsNamed(part.shape)) return where + "shape: not a shape";
        // Asking for what is allowed and negating it also refuses NaN, which fails both
        // comparisons.
        if (!glm::all(glm::greaterThan(part.size, glm::vec3(0.0f))) ||
            !glm::all(glm::lessThanEqual(part.size, glm::vec3(kMaxPartExtent)))) {
            return where + "size: every edge must be above 0 and at most " + Number(kMaxPartExtent) + " m";
        }
        if (!glm::all(glm::lessThanEqual(glm::abs(part.offset), glm::vec3(kMaxPartExtent)))) {
            return where + "offset: every coordinate must be within " + Number(kMaxPartExtent) + " m";
        }
        if (!IsColour(part.color)) return where + "color: every channel must be between 0 and 1";
    }
    return {};
}

}  // namespace content
