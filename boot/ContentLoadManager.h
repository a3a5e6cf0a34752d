#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/content/ContentAssets.h"
#include "engine/core/Ref.h"
#include "sdk/core/singleton/Singleton.h"

namespace engine {
class AddressableContent;
class GameObject;
class Transform;
}  // namespace engine

namespace boot {

// The game's door to the content loaded by address: templates and sprites stay cached by address until
// released, so a second load of a loaded address answers at once. Loads complete on a later frame; a failed
// one completes with an empty handle and caches nothing.
class ContentLoadManager : public VelmoraSDKSlim::Singleton<ContentLoadManager> {
public:
    std::map<std::string, engine::ObjectTemplateHandle, std::less<>> loadedObjects;
    std::map<std::string, engine::SpriteHandle, std::less<>> loadedSprites;

    // `onComplete` may be empty.
    void LoadObjectAsync(std::string_view address,
                         std::function<void(engine::ObjectTemplateHandle)> onComplete);
    void LoadSpriteAsync(std::string_view address, std::function<void(engine::SpriteHandle)> onComplete);
    // A fresh instance under `parent` (its local pose kept) each time; nothing is cached and a failure calls
    // nothing.
    void InstantiateObjectAsync(std::string_view address, std::function<void(engine::GameObject&)> onComplete,
                                engine::Ref<engine::Transform> parent);
    void ReleaseObject(std::string_view address);
    void ReleaseSprite(std::string_view address);
    void ReleaseAll();

private:
    // The engine's content system, or null (with an error) when the game registered none.
    engine::AddressableContent* Content() const;
};

}  // namespace boot
