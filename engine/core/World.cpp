/*
 * Drives components from attachment through Awake, OnEnable, Start, the update passes, OnDisable
 * and OnDestroy, and frees them with their objects. OnAttached creates a component at once or
 * holds it in m_PendingCreation; Create wakes it, and Enable lists it in m_Active and
 * m_PendingStarts. The passes walk m_Active and reach only components that RunPendingStarts has
 * started. Callbacks can re-enter these methods, so state flags are set before a callback runs,
 * and additions to m_Active made during a pass wait until the outermost one ends.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/log/Logger.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr std::size_t kPrefetchAhead = 8;

// The lower execution order runs first and scene order breaks ties: (-100, 7) comes before (0, 3),
// and (0, 3) before (0, 5). m_Active is sorted by this rule.
bool RunsBefore(int orderA, std::uint64_t sceneA, int orderB, std::uint64_t sceneB) {
    return orderA != orderB ? orderA < orderB : sceneA < sceneB;
}

bool RunsBefore(const Component* a, const Component* b) {
    return RunsBefore(a->ExecutionOrder(), a->SceneOrder(), b->ExecutionOrder(), b->SceneOrder());
}

// Breadth first, parents before children: a root A with children B and C, and D under B, gives A,
// B, C, D. The loop goes by index because push_back may move the vector's storage while it is
// walked.
std::vector<GameObject*> CollectSubtree(GameObject& root) {
    std::vector<GameObject*> subtree{&root};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* child : subtree[i]->transform().Children())
            subtree.push_back(&child->gameObject());
    }
    return subtree;
}

// A snapshot, since a callback may add or remove components while the caller loops. Callers test
// each reference before use, as its component may have been destroyed by then.
std::vector<Ref<Component>> BehavioursOf(const GameObject& object) {
    std::vector<Ref<Component>> behaviours;
    for (const auto& component : object.Components()) {
        if (dynamic_cast<const Transform*>(component.get()) == nullptr)
            behaviours.emplace_back(component.get());
    }
    return behaviours;
}

// Kept out of World::Call, which runs for every component every frame and stays small enough to inline.
void ReportThrow(Logger& log, const Component& component, const std::exception& error) {
    log.Error(DottedTypeName(typeid(component)) + " on '" + component.gameObject().name() +
              "' threw: " + error.what());
}
}  // namespace

World::World(Time& time, Logger& log) : m_Time(time), m_Log(log), m_Coroutines(time, log) {}

World::~World() = default;

// An exception derived from std::exception ends here as a log line, so one component's failure
// does not stop the caller's loop over the others.
inline void World::Call(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        ReportThrow(m_Log, component, error);
    }
}

bool World::IsCreationHeld(const Component& component) const {
    return m_DeferDepth > 0 || !component.gameObject().scene().isLoaded();
}

void World::OnAttached(Component& component) {
    // Numbered even when creation waits, so components of equal execution order run in the order
    // they were attached.
    component.m_SceneOrder = m_NextSceneOrder++;
    if (IsCreationHeld(component)) {
        component.m_CreationPending = true;
        m_PendingCreation.push_back(&component);
        return;
    }
    if (component.gameObject().activeInHierarchy()) Create(component);
}

template <class Filter>
void World::CreatePending(Filter filter) {
    std::vector<Component*> ready;
    std::erase_if(m_PendingCreation, [&](Component* component) {
        if (!filter(*component)) return false;
        ready.push_back(component);
        return true;
    });
    std::stable_sort(ready.begin(), ready.end(),
                     [](const Component* a, const Component* b) { return RunsBefore(a, b); });
    // Cleared for the whole batch before the first Awake: if that Awake activates another object
    // of the batch, OnActivationChanged would otherwise skip its components as still pending.
    // Create ignores a second call for those it has already woken.
    for (Component* component : ready)
        component->m_CreationPending = false;
    std::vector<Ref<Component>> order(ready.begin(), ready.end());
    for (const Ref<Component>& ref : order) {
        Component* component = ref.Get();
        if (component == nullptr) continue;  // destroyed by an earlier creation callback
        if (component->gameObject().activeInHierarchy()) Create(*component);
    }
}

void World::EndDeferredCreation() {
    // Only the outermost end gets past this line: at depth 2 the first call leaves 1 and returns,
    // the second reaches 0 and creates.
    if (--m_DeferDepth > 0) return;
    CreatePending([this](const Component& component) { return !IsCreationHeld(component); });
}

void World::ActivateScene(Scene& scene) {
    scene.m_Loading = false;
    CreatePending([this, &scene](const Component& component) {
        return &component.gameObject().scene() == &scene && !IsCreationHeld(component);
    });
}

// Awake runs once in a component's life, even if the component itself is disabled; only the Enable
// step depends on m_Enabled.
void World::Create(Component& component) {
    if (component.m_Awoken || component.m_Destroyed) return;
    component.m_Awoken = true;
    Call(component, &Component::Awake);
    const GameObject& object = component.gameObject();
    if (component.m_Destroyed || object.m_DestroyRequested || object.m_BeingDestroyed) return;
    if (component.m_Enabled && object.activeInHierarchy()) Enable(component);
}

// The flag and the lists are set before OnEnable runs, so that if the callback turns the component
// off again, Disable sees it as enabled and does not return early.
void World::Enable(Component& component) {
    if (component.m_EnableCallbackActive || component.m_DestroyRequested) return;
    component.m_EnableCallbackActive = true;
    AddActive(component);
    // Queued on each enable until Start has run, so a component disabled before its first Start
    // gets another chance later. The m_Started test in RunPendingStarts drops duplicates.
    if (!component.m_Started) m_PendingStarts.push_back(&component);
    Call(component, &Component::OnEnable);
}

void World::Disable(Component& component) {
    if (!component.m_EnableCallbackActive) return;
    component.m_EnableCallbackActive = false;
    RemoveActive(component);
    Call(component, &Component::OnDisable);
    // Comes after OnDisable, so a sequence started by that callback is stopped too.
    m_Coroutines.StopAll(component);
}

// Deals with this object's components, not its children's. Those still pending are left to
// CreatePending.
void World::OnActivationChanged(GameObject& object, bool active) {
    for (const Ref<Component>& ref : BehavioursOf(object)) {
        Component* component = ref.Get();
        if (component == nullptr || component->m_CreationPending) continue;
        if (!active) {
            Disable(*component);
        } else if (!component->m_Awoken) {
            Create(*component);
        } else if (component->m_Enabled) {
            Enable(*component);
        }
    }
}

void World::OnEnabledChanged(Component& component) {
    if (!component.m_Awoken || !component.gameObject().activeInHierarchy()) return;
    if (component.m_Enabled) {
        Enable(component);
    } else {
        Disable(component);
    }
}

void World::AddActive(Component& component) {
    const Entry entry{component.m_ExecutionOrder, component.m_UnusedHooks, component.m_SceneOrder,
                      &component};
    // An insert at or before the index of a running pass would shift the current entry up and run
    // it a second time, so additions wait for MergePendingActive.
    if (m_IterationDepth > 0) {
        m_PendingActive.push_back(entry);
        return;
    }
    auto at = std::upper_bound(m_Active.begin(), m_Active.end(), entry, [](const Entry& a, const Entry& b) {
        return RunsBefore(a.order, a.sceneOrder, b.order, b.sceneOrder);
    });
    m_Active.insert(at, entry);
}

void World::RemoveActive(Component& component) {
    const Entry key{component.m_ExecutionOrder, 0, component.m_SceneOrder, &component};
    auto at = std::lower_bound(m_Active.begin(), m_Active.end(), key, [](const Entry& a, const Entry& b) {
        return RunsBefore(a.order, a.sceneOrder, b.order, b.sceneOrder);
    });
    if (at != m_Active.end() && at->component == &component) {
        // The entry stays in place with its sort key, so the indices of a running pass stay valid;
        // MergePendingActive drops it later.
        at->component = nullptr;
        ++m_RemovedCount;
    }
    for (Entry& pending : m_PendingActive) {
        if (pending.component == &component) pending.component = nullptr;
    }
}

// Runs with no pass under way, so AddActive inserts straight into m_Active instead of queueing
// again. It also builds each entry anew, picking up the component's current m_UnusedHooks.
void World::MergePendingActive() {
    if (m_RemovedCount > 0) {
        std::erase_if(m_Active, [](const Entry& entry) { return entry.component == nullptr; });
        m_RemovedCount = 0;
    }
    if (m_PendingActive.empty()) return;
    std::vector<Entry> pending;
    pending.swap(m_PendingActive);
    for (const Entry& entry : pending) {
        if (entry.component != nullptr) AddActive(*entry.component);
    }
}

template <class Pass>
void World::ForEachActive(Pass pass, std::uint8_t skippedHooks) {
    ++m_IterationDepth;
    // Entries stay where they are during a pass: what is added waits in m_PendingActive, and what is
    // removed only loses its component.
    for (std::size_t i = 0; i < m_Active.size(); ++i) {
        // The components lie apart from the list: ask for one a few calls ahead, so that in a large scene
        // its memory is on its way while the ones before it run. One the pass skips is not asked for: a
        // pass most components leave empty would otherwise fetch them all for nothing.
        if (i + kPrefetchAhead < m_Active.size()) {
            const Entry& ahead = m_Active[i + kPrefetchAhead];
            if ((ahead.unusedHooks & skippedHooks) == 0) __builtin_prefetch(ahead.component);
        }
        if ((m_Active[i].unusedHooks & skippedHooks) != 0) continue;
        Component* component = m_Active[i].component;
        if (component == nullptr || !component->m_Started) continue;
        pass(*component);
        // The call may have found its hook unused; a component destroyed by it has left its entry.
        if (m_Active[i].component == component) m_Active[i].unusedHooks = component->m_UnusedHooks;
    }
    // A pass begun from inside another must not compact or insert, as the outer one still holds an
    // index into m_Active.
    if (--m_IterationDepth == 0) MergePendingActive();
}

void World::RunPendingStarts() {
    // A Start may enable further components, which join m_PendingStarts and start in the next
    // round of this same call. Sorting is per round, so they run after the current one even with a
    // lower execution order.
    while (!m_PendingStarts.empty()) {
        std::vector<Component*> starting;
        starting.swap(m_PendingStarts);
        std::stable_sort(starting.begin(), starting.end(),
                         [](const Component* a, const Component* b) { return RunsBefore(a, b); });
        std::vector<Ref<Component>> order(starting.begin(), starting.end());
        for (const Ref<Component>& ref : order) {
            Component* component = ref.Get();
            if (component == nullptr || component->m_Started || !component->m_EnableCallbackActive) continue;
            component->m_Started = true;
            Call(*component, &Component::Start);
        }
    }
}

void World::FixedUpdate() {
    ForEachActive([this](Component& component) { Call(component, &Component::FixedUpdate); },
                  Component::kFixedUpdateHook);
}

void World::Update() {
    ForEachActive([this](Component& component) { Call(component, &Component::Update); },
                  Component::kUpdateHook);
}

void World::LateUpdate() {
    ForEachActive([this](Component& component) { Call(component, &Component::LateUpdate); },
                  Component::kLateUpdateHook);
}

void World::BroadcastApplicationPause(bool paused) {
    ForEachActive([this, paused](Component& component) {
        try {
            component.OnApplicationPause(paused);
        } catch (const std::exception& error) {
            m_Log.Error(DottedTypeName(typeid(component)) + " threw on pause: " + error.what());
        }
    });
}

void World::BroadcastApplicationFocus(bool focused) {
    ForEachActive([this, focused](Component& component) {
        try {
            component.OnApplicationFocus(focused);
        } catch (const std::exception& error) {
            m_Log.Error(DottedTypeName(typeid(component)) + " threw on focus: " + error.what());
        }
    });
}

void World::BroadcastApplicationQuit() {
    ForEachActive([this](Component& component) { Call(component, &Component::OnApplicationQuit); });
}

// Unlike the passes, this does not ask for m_Started, so a contact can reach a component before
// its Start. State is tested before each call, as an earlier receiver may have disabled the next.
template <class Hook>
void World::SendToObject(GameObject& object, const char* what, Hook hook) {
    if (!object.activeInHierarchy()) return;
    for (const Ref<Component>& ref : BehavioursOf(object)) {
        Component* component = ref.Get();
        if (component == nullptr || !component->m_EnableCallbackActive) continue;
        try {
            hook(*component);
        } catch (const std::exception& error) {
            m_Log.Error(DottedTypeName(typeid(*component)) + " threw on " + what + ": " + error.what());
        }
    }
}

void World::SendTriggerEnter(GameObject& object, Collider& other) {
    SendToObject(object, "trigger enter", [&other](Component& c) { c.OnTriggerEnter(other); });
}

void World::SendTriggerExit(GameObject& object, Collider& other) {
    SendToObject(object, "trigger exit", [&other](Component& c) { c.OnTriggerExit(other); });
}

void World::SendCollisionEnter(GameObject& object, const Collision& collision) {
    SendToObject(object, "collision enter", [&collision](Component& c) { c.OnCollisionEnter(collision); });
}

void World::SendCollisionExit(GameObject& object, const Collision& collision) {
    SendToObject(object, "collision exit", [&collision](Component& c) { c.OnCollisionExit(collision); });
}

// Components enabled during a running pass are not counted until they are merged.
std::size_t World::ActiveComponentCount() const {
    return static_cast<std::size_t>(std::count_if(
        m_Active.begin(), m_Active.end(), [](const Entry& entry) { return entry.component != nullptr; }));
}

void World::Destroy(GameObject& object) {
    if (object.m_DestroyRequested || object.m_BeingDestroyed) return;
    object.m_DestroyRequested = true;
    m_DestroyQueue.push_back(&object);
}

void World::Destroy(Component& component) {
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        m_Log.Error("A transform cannot be destroyed on its own; destroy its game object '" +
                    component.gameObject().name() + "' instead");
        return;
    }
    if (component.m_DestroyRequested || component.m_Destroyed) return;
    component.m_DestroyRequested = true;
    m_ComponentDestroyQueue.push_back(&component);
}

// Each round turns both queues into references before destroying anything, so a target that dies
// earlier in the round, such as a child queued after its parent, is skipped. Callbacks can queue
// more for the next round.
void World::FlushDestroyQueue() {
    while (!m_DestroyQueue.empty() || !m_ComponentDestroyQueue.empty()) {
        std::vector<Ref<Component>> components(m_ComponentDestroyQueue.begin(),
                                               m_ComponentDestroyQueue.end());
        std::vector<Ref<GameObject>> objects(m_DestroyQueue.begin(), m_DestroyQueue.end());
        m_ComponentDestroyQueue.clear();
        m_DestroyQueue.clear();
        for (const Ref<Component>& component : components) {
            if (component) DestroyImmediate(*component);
        }
        for (const Ref<GameObject>& object : objects) {
            if (object) DestroyImmediate(*object);
        }
    }
}

// Works in stages over the whole subtree: mark, disable, call OnDestroy, detach, release, free.
// Callbacks of one member can therefore still reach the other objects of the subtree.
void World::DestroyImmediate(GameObject& object) {
    if (object.m_BeingDestroyed) return;
    for (GameObject* member : CollectSubtree(object))
        member->m_BeingDestroyed = true;

    if (object.activeInHierarchy()) {
        for (GameObject* member : CollectSubtree(object)) {
            for (const Ref<Component>& ref : BehavioursOf(*member)) {
                if (ref) Disable(*ref);
            }
        }
    }
    for (GameObject* member : CollectSubtree(object)) {
        for (const Ref<Component>& ref : BehavioursOf(*member)) {
            Component* component = ref.Get();
            if (component == nullptr || component->m_Destroyed) continue;
            component->m_Destroyed = true;
            if (component->m_Awoken) Call(*component, &Component::OnDestroy);
        }
    }

    // Unlinked before the memory goes, or the parent's child list would keep a pointer to a freed
    // transform.
    object.transform().DetachFromParent();
    // Collected again: a destroy callback may have added children, which go with their parent.
    std::vector<GameObject*> subtree = CollectSubtree(object);
    // Reversed breadth-first order takes children before parents: A, B, C, D becomes D, C, B, A.
    // This loop takes the components out of the world's lists before the next one frees any
    // object.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject& member = **it;
        for (const auto& component : member.m_Components) {
            component->m_Destroyed = true;
            ReleaseComponent(*component);
            component->EndLifetime();
        }
        member.EndLifetime();
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        std::unique_ptr<GameObject> released = (*it)->m_Scene->Release(**it);
        released.reset();
    }
}

void World::DestroyImmediate(Component& component) {
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        Destroy(component);  // reports the error
        return;
    }
    if (component.m_Destroyed) return;
    Disable(component);
    // Set before OnDestroy, so a DestroyImmediate from within that callback returns at once
    // instead of running it again.
    component.m_Destroyed = true;
    if (component.m_Awoken) Call(component, &Component::OnDestroy);
    ReleaseComponent(component);
    component.EndLifetime();
    // Erasing the owning pointer deletes the component, so `component` must not be used past this
    // line.
    std::erase_if(component.gameObject().m_Components,
                  [&](const std::unique_ptr<Component>& owned) { return owned.get() == &component; });
}

// Runs after OnDestroy, to catch what that callback started or scheduled. Disable leaves delayed
// calls pending, while sequences stop there as well as here.
void World::ReleaseComponent(Component& component) {
    RemoveActive(component);
    std::erase(m_PendingStarts, &component);
    std::erase(m_PendingCreation, &component);
    m_DelayedCalls.CancelAll(component);
    m_Coroutines.StopAll(component);
}

}  // namespace engine
