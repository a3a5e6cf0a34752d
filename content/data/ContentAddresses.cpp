/*
 * Parses the address catalogue, hands it to a new content service and returns the problems found
 * instead of logging them.
 */
#include "content/data/ContentAddresses.h"

#include <memory>

#include "engine/content/AddressableContent.h"
#include "engine/loop/Engine.h"

namespace content {

DataErrors RegisterAddressableContent(engine::Engine& engine) {
    DataErrors errors;
    engine::ContentCatalogue catalogue;
    if (const auto text = ReadDataText(engine.resources(), kContentCatalogueFile, errors))
        catalogue = engine::ContentCatalogue::Parse(*text, kContentCatalogueFile, errors);
    // Runs after a failed read too, with the default-made catalogue, so finding the service later
    // does not depend on the file.
    engine.services().Register(std::make_unique<engine::AddressableContent>(
        engine.resources(), engine.scenes(), engine.dispatcher(), engine.log(), std::move(catalogue)));
    return errors;
}

}  // namespace content
