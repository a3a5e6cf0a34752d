/*
 * Queues scene loads and carries them out in ProcessLoads, once per frame. A load runs the builder
 * registered for its index into a new scene, and Activate then destroys the loaded scenes and
 * installs the new one. Objects kept across loads live in a separate scene that is made on first
 * use and that Activate does not touch. The searches walk the same loaded scenes, the persistent
 * one last.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/log/Logger.h"

namespace engine {

SceneManager::SceneManager(World& world, Logger& log) : m_World(world), m_Log(log) {}

SceneManager::~SceneManager() {
    UnloadAll();
}

void SceneManager::UnloadAll() {
    // Queued loads go first, along with scenes already built but not activated. The persistent
    // scene goes last. A second call finds everything empty, so the destructor may follow an
    // explicit unload.
    m_Pending.clear();
    m_Active = nullptr;
    while (!m_Scenes.empty())
        m_Scenes.pop_back();
    m_Persistent.reset();
}

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    m_Builds[buildIndex] = Build{std::move(name), std::move(builder)};
}

bool SceneManager::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        m_Log.Error("No scene with build index " + std::to_string(buildIndex) + " is in the build");
        return false;
    }
    // A null operation marks a plain load, which ProcessLoads builds and activates in one go.
    m_Pending.push_back(PendingLoad{buildIndex, nullptr, nullptr});
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!HasScene(buildIndex)) {
        m_Log.Error("No scene with build index " + std::to_string(buildIndex) + " is in the build");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    m_Pending.push_back(PendingLoad{buildIndex, operation, nullptr});
    return operation;
}

Scene& SceneManager::CreateScene(std::string name) {
    // The index -1 marks a scene that did not come from a registered build.
    m_Scenes.push_back(std::make_unique<Scene>(m_World, std::move(name), -1));
    m_Active = m_Scenes.back().get();
    return *m_Active;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : m_Scenes)
        scenes.push_back(scene.get());
    if (m_Persistent) scenes.push_back(m_Persistent.get());
    return scenes;
}

Scene& SceneManager::PersistentScene() {
    if (!m_Persistent) m_Persistent = std::make_unique<Scene>(m_World, "DontDestroyOnLoad", -1);
    return *m_Persistent;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.transform().parent() != nullptr) {
        m_Log.Warning("'" + object.name() + "' is kept across scene loads only as a root object");
        return;
    }
    Scene& persistent = PersistentScene();
    if (&object.scene() == &persistent) return;
    // The object leaves its old scene's roots before the persistent scene adopts it, so it is not
    // listed in both and survives when Activate destroys the old one.
    object.scene().RemoveRoot(object);
    persistent.AdoptSubtree(object, true);
}

GameObject* SceneManager::Find(std::string_view name) const {
    GameObject* found = nullptr;
    // Passing false skips inactive objects together with everything below them; returning true
    // from the visitor ends the walk at the first match.
    ForEachObject(false, [&](GameObject& object) {
        if (object.name() != name) return false;
        found = &object;
        return true;
    });
    return found;
}

GameObject* SceneManager::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachObject(false, [&](GameObject& object) {
        if (!object.CompareTag(tag)) return false;
        found = &object;
        return true;
    });
    return found;
}

std::unique_ptr<Scene> SceneManager::BuildScene(int buildIndex) {
    // The lookup cannot miss: both load methods check the index before queuing it, and
    // registrations are not removed.
    const Build& build = m_Builds.at(buildIndex);
    auto scene = std::make_unique<Scene>(m_World, build.name, buildIndex);
    scene->m_Loading = true;
    build.builder(*scene);
    return scene;
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
    // Cleared first, so code run while the old objects are destroyed sees no active scene rather
    // than one being torn down.
    m_Active = nullptr;
    while (!m_Scenes.empty()) {
        m_Scenes.back()->DestroyAllObjects();
        m_Scenes.pop_back();
    }
    m_Scenes.push_back(std::move(scene));
    m_Active = m_Scenes.back().get();
    m_World.ActivateScene(*m_Active);
}

void SceneManager::ProcessLoads() {
    // Loads requested while this runs (by a creation callback of the new scene) wait for the next frame.
    std::vector<PendingLoad> loads;
    loads.swap(m_Pending);
    std::vector<PendingLoad> waiting;
    for (PendingLoad& load : loads) {
        if (!load.operation) {
            // Several plain loads in one batch each activate in turn: after LoadScene(1) and
            // LoadScene(2), scene 1 is built, activated and then replaced by scene 2.
            Activate(BuildScene(load.buildIndex));
            continue;
        }
        // A background load takes at least two calls: the first builds the scene and reports 0.9,
        // and a later one activates it, even if activation was allowed from the start.
        if (!load.scene) {
            load.scene = BuildScene(load.buildIndex);
            load.operation->m_Progress = 0.9f;
            waiting.push_back(std::move(load));
            continue;
        }
        if (!load.operation->allowSceneActivation()) {
            waiting.push_back(std::move(load));
            continue;
        }
        Activate(std::move(load.scene));
        load.operation->m_Progress = 1.0f;
        load.operation->m_Done = true;
    }
    // New requests go behind the loads still waiting, which keeps the order in which they were
    // made.
    for (PendingLoad& load : m_Pending)
        waiting.push_back(std::move(load));
    m_Pending = std::move(waiting);
}

}  // namespace engine
