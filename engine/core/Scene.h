#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class World;

// A set of game objects loaded together. It owns its objects; its roots keep their order.
class Scene {
public:
    Scene(World& world, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_Name; }
    int buildIndex() const { return m_BuildIndex; }
    World& world() const { return m_World; }
    // A scene being loaded holds its objects' creation until it is activated.
    bool isLoaded() const { return !m_Loading; }

    GameObject& CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
    // With a transform of a derived kind (the interface's rect transform).
    GameObject& CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    std::span<GameObject* const> GetRootGameObjects() const { return m_Roots; }
    std::size_t ObjectCount() const { return m_Objects.size(); }

    // Destroys every object at once (disable and destroy callbacks run).
    void DestroyAllObjects();

private:
    friend class SceneManager;
    friend class Transform;
    friend class World;

    void AdoptSubtree(GameObject& root, bool asRoot);
    void RemoveRoot(const GameObject& object);
    int RootIndex(const GameObject& object) const;
    void SetRootIndex(GameObject& object, int index);
    std::unique_ptr<GameObject> Release(GameObject& object);
    void Insert(std::unique_ptr<GameObject> object);

    World& m_World;
    std::string m_Name;
    int m_BuildIndex;
    bool m_Loading = false;
    std::vector<std::unique_ptr<GameObject>> m_Objects;
    std::vector<GameObject*> m_Roots;
};

}  // namespace engine
