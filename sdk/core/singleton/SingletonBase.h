#pragma once

#include "engine/core/Component.h"

namespace VelmoraSDKSlim {

// The component root of every single-instance manager; its creation callback does nothing until
// Singleton<T> takes it over.
template <class T>
class SingletonBase : public engine::Component {
protected:
    SingletonBase() = default;

    void Awake() override {}
};

}  // namespace VelmoraSDKSlim
