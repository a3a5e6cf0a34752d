#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A loaded object template: what instantiating the address builds.
struct ObjectTemplateAsset {
    std::string address;
    // The template's resource path.
    std::string path;
};

// A loaded sprite with the texture it draws from; both live as long as a handle to the asset does.
struct SpriteAsset {
    std::string address;
    std::unique_ptr<Texture> texture;
    ui::Sprite sprite;
};

using ObjectTemplateHandle = std::shared_ptr<const ObjectTemplateAsset>;
using SpriteHandle = std::shared_ptr<const SpriteAsset>;

}  // namespace engine
