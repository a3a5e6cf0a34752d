#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {

// Sending one event to the handlers of one object, or to the nearest object up the hierarchy that has one.
// Only active and enabled components take events. A handler may deactivate or destroy objects; the others
// are checked again before their turn.
namespace events {

template <class Handler>
bool HasHandler(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const auto& component : object.Components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr && component->isActiveAndEnabled())
            return true;
    }
    return false;
}

// Calls `call(handler)` on every handler of `target`; false when it has none.
template <class Handler, class Call>
bool Execute(GameObject* target, Call&& call) {
    if (target == nullptr || !target->activeInHierarchy()) return false;
    std::vector<std::pair<Ref<Component>, Handler*>> handlers;
    for (const auto& component : target->Components()) {
        if (auto* handler = dynamic_cast<Handler*>(component.get());
            handler != nullptr && component->isActiveAndEnabled()) {
            handlers.emplace_back(Ref<Component>(component.get()), handler);
        }
    }
    for (auto& [component, handler] : handlers) {
        if (component && component->isActiveAndEnabled()) call(*handler);
    }
    return !handlers.empty();
}

// The nearest object from `start` upwards that handles the event.
template <class Handler>
GameObject* GetEventHandler(GameObject* start) {
    for (Transform* at = start != nullptr ? &start->transform() : nullptr; at != nullptr; at = at->parent()) {
        if (HasHandler<Handler>(at->gameObject())) return &at->gameObject();
    }
    return nullptr;
}

// Sends the event to the nearest object from `start` upwards that handles it, and returns that object.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call&& call) {
    GameObject* handler = GetEventHandler<Handler>(start);
    if (handler != nullptr) Execute<Handler>(handler, call);
    return handler;
}

}  // namespace events
}  // namespace engine::ui
