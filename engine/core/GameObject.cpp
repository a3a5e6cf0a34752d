/*
 * Builds a game object around its transform, attaches components and carries changes of active
 * state down the hierarchy. The object owns its components in one list that starts with the
 * transform, and tells the world of each attachment and each change in effective activity.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform)
    : m_Scene(&scene), m_Name(std::move(name)) {
    m_Transform = transform.get();
    m_Transform->m_GameObject = this;
    // A transform is its own transform, so transform() works on it as on other components.
    m_Transform->m_Transform = m_Transform;
    m_Transform->m_Awoken = true;
    m_Components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    m_Layer = std::clamp(layer, 0, kLayerCount - 1);
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = m_Transform->parent();
    const bool parentActive = parent == nullptr || parent->gameObject().activeInHierarchy();
    const bool nowActive = m_ActiveSelf && parentActive;
    // Ends the walk where nothing changed: under an inactive parent, SetActive(true) alters only
    // m_ActiveSelf.
    if (nowActive == m_ActiveInHierarchy) return;
    // Stored before the children refresh, since each reads its parent's value.
    m_ActiveInHierarchy = nowActive;
    m_Scene->world().OnActivationChanged(*this, nowActive);
    // A callback may add or remove children; walk the ones present when the change happened.
    const std::vector<Transform*> children(m_Transform->Children().begin(), m_Transform->Children().end());
    for (Transform* child : children)
        child->gameObject().RefreshActiveInHierarchy();
}

Component& GameObject::Attach(std::unique_ptr<Component> component, int executionOrder) {
    Component& attached = *component;
    attached.m_GameObject = this;
    attached.m_Transform = m_Transform;
    attached.m_ExecutionOrder = executionOrder;
    m_Components.push_back(std::move(component));
    // Told last, because GetWorld on the component needs m_GameObject to be set.
    m_Scene->world().OnAttached(attached);
    return attached;
}

}  // namespace engine
