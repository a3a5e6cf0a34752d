#pragma once

#include <cstdint>
#include <vector>

#include "engine/coroutine/CoroutineScheduler.h"
#include "engine/invoke/DelayedCallScheduler.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class Logger;
class Scene;
class Time;
struct Collision;

// Runs the life of every component: creation, enabling, first frame, the update passes, disabling and
// destruction, in execution order and then scene order. It also owns the timed sequences and delayed calls.
class World {
public:
    World(Time& time, Logger& log);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& time() const { return m_Time; }
    Logger& log() const { return m_Log; }
    CoroutineScheduler& Coroutines() { return m_Coroutines; }
    DelayedCallScheduler& DelayedCalls() { return m_DelayedCalls; }

    // While deferred, new components wait; when the outermost deferral ends they are created together in
    // execution order, as a loaded scene or an instantiated template is.
    void BeginDeferredCreation() { ++m_DeferDepth; }
    void EndDeferredCreation();
    // A loaded scene's objects are created together when it becomes the active scene.
    void ActivateScene(Scene& scene);

    // Destroy at the end of the frame, or at once.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    void FlushDestroyQueue();

    void RunPendingStarts();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();
    // Sends a contact to every active and enabled component of `object` (the physics system calls these).
    void SendTriggerEnter(GameObject& object, Collider& other);
    void SendTriggerExit(GameObject& object, Collider& other);
    void SendCollisionEnter(GameObject& object, const Collision& collision);
    void SendCollisionExit(GameObject& object, const Collision& collision);

    std::size_t ActiveComponentCount() const;

private:
    friend class Component;
    friend class GameObject;

    struct Entry {
        int order;
        // The component's unused hooks as last seen, so that a pass skips it without reading it.
        std::uint8_t unusedHooks;
        std::uint64_t sceneOrder;
        Component* component;  // null once removed
    };

    void OnAttached(Component& component);
    void OnActivationChanged(GameObject& object, bool active);
    void OnEnabledChanged(Component& component);

    bool IsCreationHeld(const Component& component) const;
    template <class Filter>
    void CreatePending(Filter filter);
    void Create(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void AddActive(Component& component);
    void RemoveActive(Component& component);
    void MergePendingActive();
    template <class Pass>
    // Skips the components whose class leaves any hook of `skippedHooks` empty.
    void ForEachActive(Pass pass, std::uint8_t skippedHooks = 0);
    void Call(Component& component, void (Component::*hook)());
    template <class Hook>
    void SendToObject(GameObject& object, const char* what, Hook hook);
    void ReleaseComponent(Component& component);

    Time& m_Time;
    Logger& m_Log;
    CoroutineScheduler m_Coroutines;
    DelayedCallScheduler m_DelayedCalls;
    std::vector<Entry> m_Active;  // sorted by (order, sceneOrder)
    std::vector<Entry> m_PendingActive;
    std::vector<Component*> m_PendingStarts;
    std::vector<Component*> m_PendingCreation;
    std::vector<GameObject*> m_DestroyQueue;
    std::vector<Component*> m_ComponentDestroyQueue;
    std::uint64_t m_NextSceneOrder = 1;
    int m_DeferDepth = 0;
    int m_IterationDepth = 0;
    std::size_t m_RemovedCount = 0;
};

// Ends a deferral when it goes out of scope.
class DeferredCreationScope {
public:
    explicit DeferredCreationScope(World& world) : m_World(world) { m_World.BeginDeferredCreation(); }
    ~DeferredCreationScope() { m_World.EndDeferredCreation(); }
    DeferredCreationScope(const DeferredCreationScope&) = delete;
    DeferredCreationScope& operator=(const DeferredCreationScope&) = delete;

private:
    World& m_World;
};

}  // namespace engine
