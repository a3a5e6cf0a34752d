#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineScheduler.h"
#include "engine/invoke/DelayedCallScheduler.h"
#include "engine/invoke/MethodKey.h"

namespace engine {

class Collider;
class GameObject;
class Transform;
class World;
struct Collision;

// A behaviour attached to a game object. The engine calls the lifecycle hooks: `Awake` once when the object
// is first active, `OnEnable`/`OnDisable` as it becomes active and enabled or stops being so, `Start` before
// its first update, `FixedUpdate` every fixed step, `Update` and `LateUpdate` every frame, `OnDestroy` at the
// end. Classes run in the order of their `ExecutionOrder` constant, then in scene order.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *m_GameObject; }
    // Kept by the component itself, so an update that moves its object reads no line of the game object.
    Transform& transform() const { return *m_Transform; }

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Active in the hierarchy, enabled, and its enable callback has run.
    bool isActiveAndEnabled() const { return m_EnableCallbackActive; }
    int ExecutionOrder() const { return m_ExecutionOrder; }
    std::uint64_t SceneOrder() const { return m_SceneOrder; }

    // Timed sequences owned by this component; they stop when it is disabled or destroyed.
    CoroutineId StartCoroutine(Coroutine sequence, std::string name = {});
    void StopCoroutine(CoroutineId id);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();
    bool IsCoroutineRunning(std::string_view name) const;

    // Delayed calls by operation: the member pointer names the call.
    template <class T>
    void Invoke(void (T::*method)(), double delaySeconds) {
        ScheduleCall(MethodKey(method), &CallMember<T>, delaySeconds, std::nullopt);
    }
    template <class T>
    void InvokeRepeating(void (T::*method)(), double delaySeconds, double repeatRate);
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelCall(MethodKey(method));
    }
    void CancelInvoke();
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return IsCallScheduled(MethodKey(method));
    }
    bool IsInvoking() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A class that does not override a per-frame hook gets this empty one, which notes it the first time it
    // runs so that the world stops calling it on this component; an override never calls these.
    virtual void FixedUpdate() { m_UnusedHooks |= kFixedUpdateHook; }
    virtual void Update() { m_UnusedHooks |= kUpdateHook; }
    virtual void LateUpdate() { m_UnusedHooks |= kLateUpdateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Contacts, delivered after the physics step to the components of both objects involved.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

private:
    friend class GameObject;
    friend class World;

    template <class T>
    static void CallMember(Component& self, const MethodKey& key);
    void ScheduleCall(MethodKey key, MemberCaller caller, double delay, std::optional<double> repeat);
    void CancelCall(const MethodKey& key);
    bool IsCallScheduled(const MethodKey& key) const;
    void ReportInvalidRepeatRate(double repeatRate) const;
    World& GetWorld() const;

    // Bits of the per-frame hooks the class leaves as they are here.
    static constexpr std::uint8_t kFixedUpdateHook = 1;
    static constexpr std::uint8_t kUpdateHook = 2;
    static constexpr std::uint8_t kLateUpdateHook = 4;

    // A game object's transform is made with it and never replaced, so the pointer holds for the
    // component's whole life. The flags are bits so that a component's fields fit in one cache line, which
    // keeps a transform's pose on the two lines after it.
    GameObject* m_GameObject = nullptr;
    Transform* m_Transform = nullptr;
    std::uint64_t m_SceneOrder = 0;
    int m_ExecutionOrder = 0;
    bool m_Enabled : 1 = true;
    bool m_Awoken : 1 = false;
    bool m_CreationPending : 1 = false;
    bool m_EnableCallbackActive : 1 = false;
    bool m_Started : 1 = false;
    bool m_DestroyRequested : 1 = false;
    bool m_Destroyed : 1 = false;
    std::uint8_t m_UnusedHooks = 0;
};

// A delayed call holds its member in its key and this caller for the member's class, rather than a bound
// std::function, so scheduling one (a call that schedules itself again, every time) allocates nothing.
template <class T>
void Component::CallMember(Component& self, const MethodKey& key) {
    static_assert(std::is_base_of_v<Component, T>, "delayed calls name a member of a component class");
    if (T* target = dynamic_cast<T*>(&self)) (target->*key.Member<T>())();
}

template <class T>
void Component::InvokeRepeating(void (T::*method)(), double delaySeconds, double repeatRate) {
    if (repeatRate <= 0.0) {
        ReportInvalidRepeatRate(repeatRate);
        return;
    }
    ScheduleCall(MethodKey(method), &CallMember<T>, delaySeconds, repeatRate);
}

}  // namespace engine
