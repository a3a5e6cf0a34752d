/*
 * Keeps two lists in step: `m_Objects` owns the objects in no fixed order, and `m_Roots` points at
 * the parentless ones in sibling order. Creation inserts an object as a root and then parents it;
 * `Transform::SetParent` comes back here to remove roots and adopt subtrees.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <limits>

#include "engine/core/World.h"

namespace engine {

Scene::Scene(World& world, std::string name, int buildIndex)
    : m_World(world), m_Name(std::move(name)), m_BuildIndex(buildIndex) {}

Scene::~Scene() {
    // Done in the body, while the members still exist for whatever the destruction calls back
    // into.
    DestroyAllObjects();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    return CreateGameObject(std::move(name), parent, std::make_unique<Transform>());
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent,
                                    std::unique_ptr<Transform> transform) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), std::move(transform)));
    GameObject& created = *object;
    Insert(std::move(object));
    // A root first even when a parent is given, because `SetParent` starts by taking an unparented
    // object out of this list.
    m_Roots.push_back(&created);
    if (parent != nullptr) created.transform().SetParent(parent, false);
    return created;
}

void Scene::DestroyAllObjects() {
    // Reads the last root afresh on each pass, so the list may change during a destruction.
    while (!m_Roots.empty())
        m_World.DestroyImmediate(*m_Roots.back());
}

void Scene::Insert(std::unique_ptr<GameObject> object) {
    object->m_Scene = this;
    object->m_SceneSlot = m_Objects.size();
    m_Objects.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    const std::size_t slot = object.m_SceneSlot;
    std::unique_ptr<GameObject> released = std::move(m_Objects[slot]);
    // The last object fills the gap: releasing slot 1 of 4 moves slot 3 into 1. When the object is
    // itself the last, there is nothing to move and the slot is already null.
    if (slot + 1 != m_Objects.size()) {
        m_Objects[slot] = std::move(m_Objects.back());
        m_Objects[slot]->m_SceneSlot = slot;
    }
    m_Objects.pop_back();
    return released;
}

void Scene::AdoptSubtree(GameObject& root, bool asRoot) {
    std::vector<GameObject*> subtree{&root};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* child : subtree[i]->transform().Children())
            subtree.push_back(&child->gameObject());
    }
    for (GameObject* object : subtree) {
        // `Release` needs the old scene and slot, which `Insert` then overwrites.
        if (object->m_Scene != this) Insert(object->m_Scene->Release(*object));
    }
    if (asRoot) m_Roots.push_back(&root);
}

void Scene::RemoveRoot(const GameObject& object) {
    // Searched from the end: a new object is a root until it is given its parent, and a scene is torn down
    // from its last root, so the one sought is nearly always there.
    const auto at = std::find(m_Roots.rbegin(), m_Roots.rend(), &object);
    if (at != m_Roots.rend()) m_Roots.erase(std::next(at).base());
}

int Scene::RootIndex(const GameObject& object) const {
    return static_cast<int>(std::find(m_Roots.begin(), m_Roots.end(), &object) - m_Roots.begin());
}

void Scene::SetRootIndex(GameObject& object, int index) {
    std::erase(m_Roots, &object);
    // Clamped to the list without the object: with three roots, index 9 becomes 2, the end.
    const auto clamped = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(m_Roots.size())));
    m_Roots.insert(m_Roots.begin() + static_cast<std::ptrdiff_t>(clamped), &object);
}

}  // namespace engine
