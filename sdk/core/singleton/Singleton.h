#pragma once

#include <stdexcept>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "sdk/core/singleton/ISingelton.h"
#include "sdk/core/singleton/SingletonBase.h"

namespace VelmoraSDKSlim {

// A component of which at most one instance is live, reached through its own type T (the concrete class,
// CRTP). The first instance to be created registers itself; any later one destroys its whole object at
// creation. Managers put their initialisation in OnAwakeEvent, which only the registered instance runs.
template <class T>
class Singleton : public SingletonBase<T>, public ISingelton {
public:
    // The registered instance. Without one, the loaded scenes are searched (which also finds a manager whose
    // own creation has not run yet), and only then a bare instance is created on a new object in the active
    // scene.
    static T& Instance();
    // True when no live instance is registered; neither searches nor creates.
    static bool IsInstanceNull() { return !s_Instance; }

    bool IsSingletonLogsEnabled() const override { return m_IsSingletonLogsEnabled; }
    void SetIsSingletonLogsEnabled(bool value) override { m_IsSingletonLogsEnabled = value; }
    // True on a second instance that removed itself at creation.
    bool IsDestroyed() const { return m_IsDestroyed; }

    // Scene data: at creation the object becomes a scene root and is kept across scene loads.
    bool DontDestroyLoad = false;

protected:
    Singleton() = default;

    void Awake() final;
    // The manager's own initialisation, run once by the registered instance. Overrides call the base first.
    virtual void OnAwakeEvent() {}

private:
    // A weak handle, so an instance destroyed with its scene (or its engine) reads as empty.
    static inline engine::Ref<T> s_Instance;

    bool m_IsSingletonLogsEnabled = false;
    bool m_IsDestroyed = false;
};

template <class T>
T& Singleton<T>::Instance() {
    if (T* live = s_Instance.Get()) return *live;
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    s_Instance = scenes.FindObjectOfType<T>();
    if (T* found = s_Instance.Get()) return *found;

    engine::Scene* scene = scenes.GetActiveScene();
    if (scene == nullptr) {
        throw std::logic_error(engine::DottedTypeName<T>() + " was asked for before any scene was loaded");
    }
    engine::GameObject& object = scene->CreateGameObject("[Singleton] " + engine::DottedTypeName<T>());
    T& created = object.template AddComponent<T>();
    s_Instance = &created;
    return created;
}

template <class T>
void Singleton<T>::Awake() {
    static_assert(std::is_base_of_v<Singleton<T>, T>, "T is the concrete class deriving from Singleton<T>");
    // Only T is constructible (the manager bases keep their constructors protected), so this is a T.
    T& self = static_cast<T&>(*this);
    if (!s_Instance) {
        s_Instance = &self;
    } else if (s_Instance.Get() != &self) {
        m_IsDestroyed = true;
        engine::World& world = this->gameObject().scene().world();
        world.log().Warning("Removed a second " + engine::DottedTypeName<T>() + " on '" +
                            this->gameObject().name() + "'; the one on '" + s_Instance->gameObject().name() +
                            "' stays");
        world.Destroy(this->gameObject());
        return;
    }

    if (DontDestroyLoad) {
        // Only a scene root can be kept across loads.
        if (this->transform().parent() != nullptr) this->transform().SetParent(nullptr);
        engine::Engine::Get().scenes().DontDestroyOnLoad(this->gameObject());
    }
    OnAwakeEvent();
}

}  // namespace VelmoraSDKSlim
