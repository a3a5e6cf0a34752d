#pragma once

#include <concepts>
#include <memory>

namespace VelmoraSDKSlim {

// Null tests, checked casts and deep copies.
class ObjectExtensions {
public:
    // Not null: a pointer, an engine::Ref (empty once its target is destroyed) or a smart pointer.
    template <class Handle>
    static bool HasValue(const Handle& obj) {
        return static_cast<bool>(obj);
    }

    // The object as a T, or null when it is none.
    template <class T, class U>
    static T* As(U* obj) {
        return dynamic_cast<T*>(obj);
    }
    template <class T, class U>
    static bool IsA(const U* obj) {
        return dynamic_cast<const T*>(obj) != nullptr;
    }
    template <class T, class U>
    static bool IsNotA(const U* obj) {
        return !IsA<T>(obj);
    }

    // An independent copy made by T's copy constructor (members that own their data are copied with it);
    // null stays null.
    template <std::copy_constructible T>
    static std::unique_ptr<T> Clone(const T* item) {
        return item != nullptr ? std::make_unique<T>(*item) : nullptr;
    }
};

}  // namespace VelmoraSDKSlim
