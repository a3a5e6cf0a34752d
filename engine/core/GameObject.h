/*
 * Ties a name, tag, layer and active switch to a list of components, and holds the template
 * searches over that list. `AddComponent` builds a component and hands ownership to `Attach`; the
 * lookups then scan `m_Components` in order by dynamic type and skip those marked destroyed. The
 * child and parent searches reach other objects through the transforms, which hold the hierarchy.
 * The pointers returned are borrowed and last no longer than the component.
 */
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A scene object: a name, a tag, a layer, an active switch, a transform and the components attached to it.
// Its scene owns it; it owns its components.
class GameObject : public Object {
public:
    static constexpr int kLayerCount = 32;
    static constexpr std::string_view kUntagged = "Untagged";

    ~GameObject() override;

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int layer() const { return m_Layer; }
    void SetLayer(int layer);

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    Transform& transform() const { return *m_Transform; }
    Scene& scene() const { return *m_Scene; }
    // Destroy was requested; the object goes at the end of the frame.
    bool IsDestroyRequested() const { return m_DestroyRequested; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // A view straight into `m_Components`: a change to that list can reallocate it and leave the
    // span dangling, so don't add components while looping over it.
    std::span<const std::unique_ptr<Component>> Components() const { return m_Components; }

private:
    friend class Scene;
    friend class Transform;
    friend class World;

    // Private, so `Scene::CreateGameObject` calls `new` itself as a friend; `std::make_unique`
    // could not reach this.
    GameObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform);

    Component& Attach(std::unique_ptr<Component> component, int executionOrder);
    void RefreshActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

    Scene* m_Scene;
    // `Scene::Insert` and `Scene::Release` keep this in step with the list, which lets a release
    // find the object without a search.
    std::size_t m_SceneSlot = 0;  // index in the scene's object list
    std::string m_Name;
    std::string m_Tag{kUntagged};
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_DestroyRequested = false;
    bool m_BeingDestroyed = false;
    Transform* m_Transform = nullptr;  // owned by m_Components (always the first)
    std::vector<std::unique_ptr<Component>> m_Components;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    static_assert(!std::is_base_of_v<Transform, T>, "every game object has exactly one transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move empties `component`. Only the owning pointer moves, not the object, so
    // the reference stays good.
    T& added = *component;
    Attach(std::move(component), ExecutionOrderOf<T>());
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : m_Components) {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->m_Destroyed) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : m_Components) {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->m_Destroyed) {
            found.push_back(typed);
        }
    }
    return found;
}

// Depth-first search behind both child lookups: an object's own components come before its
// children's, and children are visited in sibling order.
template <class T>
void GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
    // Returning here skips the children too, so an inactive object hides its whole subtree unless
    // `includeInactive` is set.
    if (!includeInactive && !m_ActiveInHierarchy) return;
    for (const auto& component : m_Components) {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->m_Destroyed) {
            found.push_back(typed);
            if (firstOnly) return;
        }
    }
    for (Transform* child : m_Transform->Children()) {
        child->gameObject().CollectInChildren(found, includeInactive, firstOnly);
        // `found` is shared by the whole recursion, so a hit in one child's subtree ends the
        // search of its siblings.
        if (firstOnly && !found.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    // Starts at the object's own transform, so a match on the object itself wins over one on a
    // parent.
    for (const Transform* at = m_Transform; at != nullptr; at = at->parent()) {
        const GameObject& object = at->gameObject();
        // `continue` still steps to the parent: an inactive object is passed over, but the climb
        // goes on.
        if (!includeInactive && !object.activeInHierarchy()) continue;
        if (T* found = object.GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
