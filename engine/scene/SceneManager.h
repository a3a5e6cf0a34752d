#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

class Logger;
class World;

// Builds a scene's objects in code; the scene is handed in empty.
using SceneBuilder = std::function<void(Scene&)>;

// The scenes of the build by index, the loaded scenes, and loading (at the start of the next frame, or in the
// background with progress). Loading a scene replaces every loaded scene except the one that holds objects
// kept across loads.
class SceneManager {
public:
    SceneManager(World& world, Logger& log);
    ~SceneManager();

    void Register(int buildIndex, std::string name, SceneBuilder builder);
    bool HasScene(int buildIndex) const { return m_Builds.contains(buildIndex); }

    // The scene loads at the start of the next frame. Returns false for an unknown build index.
    bool LoadScene(int buildIndex);
    // Null for an unknown build index.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    // Creates an empty scene and makes it the active one at once (tests and tools build into it).
    Scene& CreateScene(std::string name);

    Scene* GetActiveScene() const { return m_Active; }
    std::vector<Scene*> LoadedScenes() const;
    void DontDestroyOnLoad(GameObject& object);

    // Finds across every loaded scene, in load order, then scene order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;

    // Called by the frame loop at the start of every frame.
    void ProcessLoads();
    // Destroys every scene, the kept objects included (the engine shutting down).
    void UnloadAll();

private:
    struct Build {
        std::string name;
        SceneBuilder builder;
    };
    struct PendingLoad {
        int buildIndex;
        std::shared_ptr<AsyncOperation> operation;
        std::unique_ptr<Scene> scene;  // built, waiting for activation
    };

    std::unique_ptr<Scene> BuildScene(int buildIndex);
    void Activate(std::unique_ptr<Scene> scene);
    Scene& PersistentScene();
    template <class Visit>
    void ForEachObject(bool includeInactive, Visit visit) const;

    World& m_World;
    Logger& m_Log;
    std::map<int, Build> m_Builds;
    std::unique_ptr<Scene> m_Persistent;
    std::vector<std::unique_ptr<Scene>> m_Scenes;
    Scene* m_Active = nullptr;
    std::vector<PendingLoad> m_Pending;
};

template <class Visit>
void SceneManager::ForEachObject(bool includeInactive, Visit visit) const {
    std::vector<const Scene*> scenes;
    for (const auto& scene : m_Scenes)
        scenes.push_back(scene.get());
    if (m_Persistent) scenes.push_back(m_Persistent.get());
    for (const Scene* scene : scenes) {
        std::vector<GameObject*> pending(scene->GetRootGameObjects().rbegin(),
                                         scene->GetRootGameObjects().rend());
        while (!pending.empty()) {
            GameObject* object = pending.back();
            pending.pop_back();
            if (!includeInactive && !object->activeInHierarchy()) continue;
            if (visit(*object)) return;
            const auto children = object->transform().Children();
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                pending.push_back(&(*it)->gameObject());
        }
    }
}

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    ForEachObject(includeInactive, [&](GameObject& object) {
        for (const auto& component : object.Components()) {
            auto* typed = dynamic_cast<T*>(component.get());
            if (typed == nullptr) continue;
            if (!includeInactive && !component->enabled()) continue;
            found = typed;
            return true;
        }
        return false;
    });
    return found;
}

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    ForEachObject(includeInactive, [&](GameObject& object) {
        for (const auto& component : object.Components()) {
            auto* typed = dynamic_cast<T*>(component.get());
            if (typed != nullptr && (includeInactive || component->enabled())) found.push_back(typed);
        }
        return false;
    });
    return found;
}

}  // namespace engine
