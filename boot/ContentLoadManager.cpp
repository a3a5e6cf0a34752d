/*
 * Loads templates and sprites by address through the engine's content system and keeps each
 * successful result in a map, one map per kind. Both load methods go through one helper, which
 * answers from the map or starts a load and wraps the caller's callback so that the result is
 * stored before it is passed on. Instantiation bypasses the maps. The content system is looked up
 * on each request that needs it, so it may be registered after this manager exists.
 */
#include "boot/ContentLoadManager.h"

#include <utility>

#include "engine/content/AddressableContent.h"
#include "engine/loop/Engine.h"

namespace boot {

namespace {
// Answers from the cache at once, or loads and caches what completes; two loads of one address in flight
// both load, and the one completing last stays cached.
template <class Handle, class Load>
void LoadCached(std::map<std::string, Handle, std::less<>>& cache, std::string_view address,
                std::function<void(Handle)> onComplete, engine::Ref<ContentLoadManager> owner, Load load) {
    // The map's transparent comparator lets the view be looked up without building a string.
    if (const auto cached = cache.find(address); cached != cache.end()) {
        // A hit calls back before this function returns, so callers must be ready for that.
        if (onComplete) onComplete(cached->second);
        return;
    }
    // The address is copied into a string because the caller's view may be gone when the load
    // completes. The cache is held by reference, and is only touched while `owner` still refers to
    // the manager.
    load([&cache, owner, key = std::string(address), onComplete = std::move(onComplete)](Handle handle) {
        // The cache goes with its manager; a completion after that only reaches the caller.
        if (handle && owner) cache.insert_or_assign(key, handle);
        // Called after the handle is stored, so a callback that asks for the same address again is
        // answered from the cache.
        if (onComplete) onComplete(std::move(handle));
    });
}
}  // namespace

engine::AddressableContent* ContentLoadManager::Content() const {
    engine::Engine& engine = engine::Engine::Get();
    auto* content = engine.services().Get<engine::AddressableContent>();
    if (content == nullptr) engine.log().Error("No content system: nothing can be loaded by address");
    return content;
}

void ContentLoadManager::LoadObjectAsync(std::string_view address,
                                         std::function<void(engine::ObjectTemplateHandle)> onComplete) {
    LoadCached(loadedObjects, address, std::move(onComplete), engine::Ref<ContentLoadManager>(this),
               [this, address](auto done) {
                   if (engine::AddressableContent* content = Content()) {
                       content->LoadObjectTemplateAsync(address, std::move(done));
                   } else {
                       // Without a content system the caller still gets its answer, an empty
                       // handle, within this same call; being empty, it isn't cached.
                       done(nullptr);
                   }
               });
}

void ContentLoadManager::LoadSpriteAsync(std::string_view address,
                                         std::function<void(engine::SpriteHandle)> onComplete) {
    LoadCached(loadedSprites, address, std::move(onComplete), engine::Ref<ContentLoadManager>(this),
               [this, address](auto done) {
                   if (engine::AddressableContent* content = Content()) {
                       content->LoadSpriteAsync(address, std::move(done));
                   } else {
                       done(nullptr);
                   }
               });
}

void ContentLoadManager::InstantiateObjectAsync(std::string_view address,
                                                std::function<void(engine::GameObject&)> onComplete,
                                                engine::Ref<engine::Transform> parent) {
    if (engine::AddressableContent* content = Content())
        content->InstantiateAsync(address, std::move(parent), std::move(onComplete));
}

void ContentLoadManager::ReleaseObject(std::string_view address) {
    // Erases through the iterator, so the view needs no conversion to a string; an unknown address
    // is ignored.
    if (const auto found = loadedObjects.find(address); found != loadedObjects.end())
        loadedObjects.erase(found);
}

void ContentLoadManager::ReleaseSprite(std::string_view address) {
    if (const auto found = loadedSprites.find(address); found != loadedSprites.end())
        loadedSprites.erase(found);
}

// Empties only what is cached now: a load still in flight stores its result when it completes.
void ContentLoadManager::ReleaseAll() {
    loadedObjects.clear();
    loadedSprites.clear();
}

}  // namespace boot
