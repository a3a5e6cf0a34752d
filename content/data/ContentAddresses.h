#pragma once

#include "content/data/DataFile.h"

namespace engine {
class Engine;
}

namespace content {

// assets/content/catalogue.json: the addresses the game's content is loaded by.
inline constexpr const char* kContentCatalogueFile = "content/catalogue.json";

// Registers the engine's content system over the catalogue file; entries that cannot be read are reported
// and left out, and a missing file leaves a content system with no addresses.
DataErrors RegisterAddressableContent(engine::Engine& engine);

}  // namespace content
