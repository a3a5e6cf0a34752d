#pragma once

#include <memory>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace content {

class ContentsCatalogue;
class ItemCatalogue;
class ItemIconStudio;

// The item and contents catalogues, loaded once per run and kept in the engine's services, so the
// templates and the icon studio share them.
struct ItemContent {
    std::shared_ptr<const ItemCatalogue> items;
    std::shared_ptr<const ContentsCatalogue> contents;
};

// "Items/<item name>": one item on its own, as the storage units make them.
inline constexpr const char* kItemTemplatePrefix = "Items/";

// Loads assets/items/items.json and assets/auctions/contents.json (logging every bad entry), registers the
// templates "Items/<name>" and "Contents/<name>", and keeps both catalogues as the ItemContent service.
ItemContent& RegisterItemContent(engine::Engine& engine);

// The icon studio for the registered items (see ItemIconStudio); null when RegisterItemContent has not run.
ItemIconStudio* BuildItemIconStudioFor(engine::Scene& scene);

}  // namespace content
