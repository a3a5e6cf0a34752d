#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"

namespace VelmoraSDKSlim {

// Hierarchy lookups by name and small conveniences for callbacks and arrays.
class ExtensionMethods {
public:
    // A descendant by exact name: the direct children first, then each child's subtree in child order.
    // Inactive objects count. Null when there is none or no parent.
    static engine::Transform* FindDeepChild(const engine::Transform* aParent, std::string_view aName);
    // The same, as the found game object itself or as its component of type T (null if it has none).
    template <class T>
    static T* FindDeepChild(const engine::Transform* aParent, std::string_view aName);

    // An object by name below i_Parent (searched as FindDeepChild does); with i_FindGlobal, every loaded
    // scene is searched when none is found there. Inactive objects count only with i_IncludeInactive.
    static engine::GameObject* FindObject(const engine::Transform* i_Parent, std::string_view i_Name,
                                          bool i_IncludeInactive, bool i_FindGlobal);

    // Calls the callback only when one is set.
    template <class Callback, class... Values>
    requires std::invocable<const Callback&, Values...>
    static void InvokeSafe(const Callback& i_Action, Values&&... i_Values) {
        if (i_Action) std::invoke(i_Action, std::forward<Values>(i_Values)...);
    }
    // Raises the event only when there is one.
    template <class T>
    static void InvokeSafe(engine::Event<T>* i_Event, const T& i_Value) {
        if (i_Event != nullptr) i_Event->Raise(i_Value);
    }

    template <class Range, class Action>
    static void ForEach2(Range& i_Array, Action i_Action) {
        std::for_each(std::begin(i_Array), std::end(i_Array), i_Action);
    }
    template <class Range, class Item>
    static bool Contains(const Range& i_Array, const Item& i_Item) {
        return std::find(std::begin(i_Array), std::end(i_Array), i_Item) != std::end(i_Array);
    }
};

template <class T>
T* ExtensionMethods::FindDeepChild(const engine::Transform* aParent, std::string_view aName) {
    engine::Transform* found = FindDeepChild(aParent, aName);
    if (found == nullptr) return nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return &found->gameObject();
    } else {
        return found->gameObject().GetComponent<T>();
    }
}

}  // namespace VelmoraSDKSlim
