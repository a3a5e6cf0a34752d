/*
 * Loads the item and contents catalogues, logs their errors, and registers an object template for
 * each accepted entry. The items come first because the contents are checked against them. Both
 * catalogues end up in an ItemContent service, from which the icon studio is later built for a
 * scene.
 */
#include "content/items/ItemContent.h"

#include <string>

#include "content/items/ContentsCatalogue.h"
#include "content/items/ItemCatalogue.h"
#include "content/items/ItemIconStudio.h"
#include "content/items/ItemObject.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"

namespace content {

ItemContent& RegisterItemContent(engine::Engine& engine) {
    engine::Resources& resources = engine.resources();
    std::shared_ptr<const ItemCatalogue> items = ItemCatalogue::Load(resources);
    LogDataErrors(engine.log(), items->errors());
    std::shared_ptr<const ContentsCatalogue> contents = ContentsCatalogue::Load(resources, *items);
    LogDataErrors(engine.log(), contents->errors());

    for (const CatalogueItem& item : items->items()) {
        const std::string name = item.record.name;
        // The template shares ownership of the catalogue, so it can be used for as long as it is
        // registered. The lookup can't miss: the name came from this catalogue, which is const
        // from here on.
        resources.RegisterTemplate(kItemTemplatePrefix + name,
                                   [items, name](engine::Scene& scene) -> engine::GameObject& {
                                       return BuildItemObject(scene, *items->Find(name));
                                   });
    }
    for (const ContentsRecord& record : contents->contents()) {
        const std::string name = record.name;
        // Holds both catalogues, since building a set of contents also needs the items' models.
        resources.RegisterTemplate(ContentsTemplatePath(name),
                                   [items, contents, name](engine::Scene& scene) -> engine::GameObject& {
                                       return BuildContents(scene, *contents->Find(name), *items);
                                   });
    }
    return engine.services().Register(std::make_unique<ItemContent>(ItemContent{items, contents}));
}

ItemIconStudio* BuildItemIconStudioFor(engine::Scene& scene) {
    const auto* registered = engine::Engine::Get().services().Get<ItemContent>();
    // Null tells the caller that RegisterItemContent hasn't supplied the items, so there is
    // nothing to draw icons from.
    if (registered == nullptr || !registered->items) return nullptr;
    return &BuildItemIconStudio(scene, *registered->items);
}

}  // namespace content
