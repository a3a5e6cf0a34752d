#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/content/ContentAssets.h"
#include "engine/content/ContentCatalogue.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Logger;
class MainThreadDispatcher;
class Resources;
class SceneManager;
class Transform;

// Loads the catalogue's content by address. Every load completes on a later frame, through the main-thread
// dispatcher: a template once its address is looked up, a sprite once its image file is decoded on the
// content worker thread. A load that fails (unknown address, a file that is missing or not a picture)
// completes with an empty handle and logs why. Completions still due when the content system goes are
// dropped.
class AddressableContent {
public:
    template <class Handle>
    using Completion = std::function<void(Handle)>;

    AddressableContent(const Resources& resources, SceneManager& scenes, MainThreadDispatcher& dispatcher,
                       Logger& log, ContentCatalogue catalogue);
    ~AddressableContent();
    AddressableContent(const AddressableContent&) = delete;
    AddressableContent& operator=(const AddressableContent&) = delete;

    void LoadObjectTemplateAsync(std::string_view address, Completion<ObjectTemplateHandle> done);
    void LoadSpriteAsync(std::string_view address, Completion<SpriteHandle> done);
    // Builds the template at the address under `parent` (keeping the template's local pose), or at the root
    // of the active scene without one. A failure, or a parent gone by then, only logs; `done` is not called.
    void InstantiateAsync(std::string_view address, Ref<Transform> parent,
                          std::function<void(GameObject&)> done);

    const ContentCatalogue& catalogue() const { return m_Catalogue; }

private:
    struct Decode {
        std::string address;
        std::string bytes;
        Completion<SpriteHandle> done;
    };

    // Runs `action` on the main thread in a later frame, unless the content system is gone by then.
    void Later(std::function<void()> action);
    void DecodeLoop(std::stop_token stop);

    const Resources& m_Resources;
    SceneManager& m_Scenes;
    MainThreadDispatcher& m_Dispatcher;
    Logger& m_Log;
    ContentCatalogue m_Catalogue;
    // Expires with this object, so completions queued on the dispatcher know not to run.
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);

    std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    std::deque<Decode> m_Decodes;
    std::jthread m_Worker;
};

}  // namespace engine
