/*
 * Looks up addresses and reads sprite files on the calling thread, then leaves the decoding to one
 * worker that takes jobs in the order they were queued. Both kinds of load finish through Later,
 * which hands the callback to the dispatcher, and instantiating is a template load with a building
 * step as its callback. The mutex guards the decode queue, the only member that callers and the
 * worker both change.
 */
#include "engine/content/AddressableContent.h"

#include <optional>
#include <utility>

#include "engine/content/ImageDecoder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/dispatch/MainThreadDispatcher.h"
#include "engine/log/Logger.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// The worker is the last member declared, so the mutex, the wake signal and the queue exist before
// its thread starts to use them.
AddressableContent::AddressableContent(const Resources& resources, SceneManager& scenes,
                                       MainThreadDispatcher& dispatcher, Logger& log,
                                       ContentCatalogue catalogue)
    : m_Resources(resources),
      m_Scenes(scenes),
      m_Dispatcher(dispatcher),
      m_Log(log),
      m_Catalogue(std::move(catalogue)),
      m_Worker([this](std::stop_token stop) { DecodeLoop(stop); }) {}

AddressableContent::~AddressableContent() {
    m_Worker.request_stop();
    m_Wake.notify_all();
    // The worker is joined here, before the members it uses go.
    m_Worker = {};
}

void AddressableContent::Later(std::function<void()> action) {
    // The queued action holds a weak pointer and checks it when it runs, because actions such as
    // the decode result use this object's log.
    m_Dispatcher.Enqueue([alive = std::weak_ptr<int>(m_Alive), action = std::move(action)] {
        if (!alive.expired()) action();
    });
}

void AddressableContent::LoadObjectTemplateAsync(std::string_view address,
                                                 Completion<ObjectTemplateHandle> done) {
    const std::optional<ContentCatalogue::Entry> entry = m_Catalogue.Find(address);
    ObjectTemplateHandle handle;
    // Both failures leave the handle null and still reach Later, so the caller hears back either
    // way.
    if (!entry || entry->kind != ContentCatalogue::Kind::ObjectTemplate) {
        m_Log.Error("No object template at content address '" + std::string(address) + "'");
    } else if (!m_Resources.HasTemplate(entry->path)) {
        m_Log.Error("Content address '" + std::string(address) + "' names the unknown template '" +
                    entry->path + "'");
    } else {
        handle = std::make_shared<const ObjectTemplateAsset>(
            ObjectTemplateAsset{std::string(address), entry->path});
    }
    Later([done = std::move(done), handle = std::move(handle)] {
        if (done) done(handle);
    });
}

void AddressableContent::LoadSpriteAsync(std::string_view address, Completion<SpriteHandle> done) {
    const std::optional<ContentCatalogue::Entry> entry = m_Catalogue.Find(address);
    std::optional<std::string> bytes;
    if (!entry || entry->kind != ContentCatalogue::Kind::Sprite) {
        m_Log.Error("No sprite at content address '" + std::string(address) + "'");
    } else if (bytes = m_Resources.ReadText(entry->path); !bytes) {
        m_Log.Error("Sprite '" + std::string(address) + "': cannot read '" + entry->path + "'");
    }
    if (!bytes) {
        Later([done = std::move(done)] {
            if (done) done(nullptr);
        });
        return;
    }
    {
        // The lock ends before the notify, so the woken worker need not wait for it.
        std::lock_guard lock(m_Mutex);
        m_Decodes.push_back({std::string(address), std::move(*bytes), std::move(done)});
    }
    m_Wake.notify_one();
}

void AddressableContent::InstantiateAsync(std::string_view address, Ref<Transform> parent,
                                          std::function<void(GameObject&)> done) {
    // Noted now, because in the callback a null parent could mean that none was given or that it
    // has been destroyed. The first builds at the scene root, the second must build nothing.
    const bool underParent = parent != nullptr;
    LoadObjectTemplateAsync(
        address, [this, parent, underParent, done = std::move(done)](ObjectTemplateHandle handle) {
            if (!handle) return;
            if (underParent && !parent) {
                m_Log.Warning("Content '" + handle->address + "' was not built: its parent is gone");
                return;
            }
            Scene* scene = underParent ? &parent->gameObject().scene() : m_Scenes.GetActiveScene();
            if (scene == nullptr) return;
            GameObject* created = m_Resources.Instantiate(handle->path, *scene, parent.Get());
            if (created != nullptr && done) done(*created);
        });
}

void AddressableContent::DecodeLoop(std::stop_token stop) {
    while (true) {
        Decode job;
        {
            std::unique_lock lock(m_Mutex);
            // After a stop request the wait returns whether jobs remain, so the worker decodes the
            // rest of the queue before it leaves, and the destructor waits for that.
            if (!m_Wake.wait(lock, stop, [this] { return !m_Decodes.empty(); })) return;
            // The job is moved out so that decoding runs without the lock and new loads can be
            // queued meanwhile.
            job = std::move(m_Decodes.front());
            m_Decodes.pop_front();
        }
        std::string failure;
        std::unique_ptr<Texture> texture = DecodeImage(job.bytes, job.address, failure);
        std::shared_ptr<SpriteAsset> asset;
        if (texture) {
            asset = std::make_shared<SpriteAsset>();
            asset->address = job.address;
            // Made while `texture` still holds the pointer; the move below hands over ownership
            // without moving the texture itself.
            asset->sprite = ui::Sprite::Whole(*texture);
            asset->texture = std::move(texture);
        }
        // The log and the callback belong to the main thread.
        Later([this, job = std::move(job), failure = std::move(failure), asset = std::move(asset)] {
            if (!asset) m_Log.Error("Sprite '" + job.address + "' cannot be decoded: " + failure);
            if (job.done) job.done(asset);
        });
    }
}

}  // namespace engine
