/*
 * Keeps two lists per pool type, available and active, and moves objects between them: Dequeue
 * takes one out and activates it, Queue deactivates it and puts it back. On awake the lists are
 * either rebuilt from holders already in the scene or created together with new holders. An empty
 * pool grows by one object from its templates, and OnCoreLoop_Reset returns what is still handed
 * out. RebuildLists finds the holders by type name, so those names must match the enum names.
 */
#include "sdk/core/pools/PoolManager.h"

#include <algorithm>
#include <string>

#include "engine/loop/Engine.h"
#include "sdk/core/utils/ExtensionMethods.h"

namespace VelmoraSDKSlim {

namespace {
std::string TypeName(ePoolType type) {
    return std::string(engine::EnumName(type));
}

std::string PooledName(ePoolType type) {
    return TypeName(type) + " Pool ";
}

// Compares by identity, so two pooled objects with the same name still count as different.
bool Holds(const SceneObjectList& list, const engine::GameObject& object) {
    return std::any_of(list.List.begin(), list.List.end(),
                       [&](const engine::Ref<engine::GameObject>& entry) { return entry.Get() == &object; });
}
}  // namespace

void PoolManagerBase::OnAwakeEvent() {
    Singleton<PoolManager>::OnAwakeEvent();
    // Without definitions, RebuildLists has nothing to loop over and all the lists simply end up
    // empty.
    if (PoolItemsDefinition.Empty()) {
        ClearLists();
        RebuildLists();
    } else if (!PoolHolder ||
               static_cast<std::size_t>(PoolHolder->childCount()) != PoolItemsDefinition.Count()) {
        // Runs when there is no holder yet or its child count differs from the number of
        // definitions, for example one child for two defined types. All pools are then made anew,
        // not just the absent one.
        Prebake();
    } else {
        // The holders were built beforehand and came with the scene.
        ClearLists();
        RebuildLists();
    }
}

void PoolManagerBase::Prebake() {
    RemoveTransforms();
    CreateTransforms();
}

// Removes all children of the manager, not just the pool holder. The loop relies on
// DestroyImmediate lowering childCount at once; with a delayed destroy it would not end.
void PoolManagerBase::RemoveTransforms() {
    engine::World& world = gameObject().scene().world();
    while (transform().childCount() > 0) {
        world.DestroyImmediate(transform().GetChild(transform().childCount() - 1)->gameObject());
    }
    ClearLists();
}

void PoolManagerBase::ClearLists() {
    ActiveObjects.Clear();
    AvailableObjects.Clear();
    PoolHolderType.Clear();
}

// Returns null for an empty path, so an unset template adds nothing; callers must check the
// result.
engine::GameObject* PoolManagerBase::InstantiateTemplate(const std::string& path, engine::Transform& holder) {
    if (path.empty()) return nullptr;
    engine::GameObject* object =
        engine::Engine::Get().resources().Instantiate(path, gameObject().scene(), &holder);
    if (object != nullptr) m_DummyObject = object;
    return object;
}

void PoolManagerBase::CreateTransforms() {
    engine::Scene& scene = gameObject().scene();
    engine::GameObject& poolHolder = scene.CreateGameObject("Pool Holder", &transform());
    PoolHolder = &poolHolder.transform();
    for (auto& [type, config] : PoolItemsDefinition) {
        engine::Transform& holder =
            scene.CreateGameObject(TypeName(type), &poolHolder.transform()).transform();
        m_DummyTransform = &holder;
        PoolHolderType[type] = &holder;
        SceneObjectList available;
        // A round makes one object per template: InitialQuantity 3 with two listed templates gives
        // six objects, while a single template gives three. The round number goes into the name,
        // so objects of the same round share it.
        for (int round = 0; round < config.InitialQuantity; ++round) {
            const std::vector<std::string> single{config.Template};
            for (const std::string& path : config.UseList ? config.Templates : single) {
                engine::GameObject* object = InstantiateTemplate(path, holder);
                if (object == nullptr) continue;
                object->SetActive(false);
                object->SetName(PooledName(type) + std::to_string(round));
                available.List.emplace_back(object);
            }
        }
        AvailableObjects[type] = std::move(available);
        ActiveObjects[type] = SceneObjectList();
    }
}

// Counts every child found under a holder as available and starts with empty active lists. A type
// whose holder is not found gets a null holder and an empty pool, which Grow cannot fill either.
void PoolManagerBase::RebuildLists() {
    for (auto& [type, config] : PoolItemsDefinition) {
        engine::Transform* holder = ExtensionMethods::FindDeepChild(&transform(), TypeName(type));
        m_DummyTransform = holder;
        PoolHolderType[type] = holder;
        SceneObjectList available;
        if (holder != nullptr) {
            for (engine::Transform* child : holder->Children())
                available.List.emplace_back(&child->gameObject());
        }
        AvailableObjects[type] = std::move(available);
        ActiveObjects[type] = SceneObjectList();
    }
}

engine::GameObject* PoolManagerBase::Dequeue(ePoolType i_type) {
    return Take(i_type, nullptr);
}

engine::GameObject* PoolManagerBase::Dequeue(ePoolType i_type, const glm::vec3& i_Position) {
    return Take(i_type, &i_Position);
}

// Shared body of both Dequeue overloads; a null position leaves the object where it is.
engine::GameObject* PoolManagerBase::Take(ePoolType type, const glm::vec3* position) {
    SceneObjectList& available = AvailableObjects[type];
    // Objects destroyed by someone else are no longer in the pool.
    std::erase_if(available.List, [](const engine::Ref<engine::GameObject>& entry) { return !entry; });

    engine::GameObject* object = nullptr;
    if (!available.List.empty()) {
        const PoolConfig* config = PoolItemsDefinition.Find(type);
        const std::size_t count = available.List.size();
        // A list pool picks at random so that its templates mix. Otherwise the last entry is
        // taken, which is the object returned most recently and the cheapest to erase.
        const std::size_t index =
            (config != nullptr && config->UseList)
                ? static_cast<std::size_t>(engine::Engine::Get().random().Range(0, static_cast<int>(count)))
                : count - 1;
        object = available.List[index].Get();
        available.List.erase(available.List.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        object = Grow(type);
        if (object == nullptr) return nullptr;
    }

    ActiveObjects[type].List.emplace_back(object);
    m_DummyObject = object;
    // Placed before activation, so the object does not become active at its old position.
    if (position != nullptr) object->transform().SetPosition(*position);
    object->SetActive(true);
    return object;
}

// Makes one object but puts it in neither list; Take records it as active, and it joins the
// available ones when it is queued.
engine::GameObject* PoolManagerBase::Grow(ePoolType type) {
    const PoolConfig* config = PoolItemsDefinition.Find(type);
    // Find comes first because operator[] would insert an empty entry for an unknown type.
    engine::Transform* holder = PoolHolderType.Find(type) != nullptr ? PoolHolderType[type].Get() : nullptr;
    if (config == nullptr || holder == nullptr) return nullptr;
    std::string path = config->Template;
    if (config->UseList) {
        if (config->Templates.empty()) return nullptr;
        const int pick = engine::Engine::Get().random().Range(0, static_cast<int>(config->Templates.size()));
        path = config->Templates[static_cast<std::size_t>(pick)];
    }
    engine::GameObject* object = InstantiateTemplate(path, *holder);
    if (object != nullptr) object->SetName(PooledName(type));
    return object;
}

// Also accepts an object that was not handed out by this pool: the erase then finds nothing and
// the object is adopted under the given type.
void PoolManagerBase::Queue(ePoolType i_Type, engine::GameObject& i_Object) {
    std::erase_if(ActiveObjects[i_Type].List,
                  [&](const engine::Ref<engine::GameObject>& entry) { return entry.Get() == &i_Object; });
    SceneObjectList& available = AvailableObjects[i_Type];
    // Queuing the same object twice must not list it twice, or two later Dequeue calls could hand
    // out the same object.
    if (Holds(available, i_Object)) return;

    available.List.emplace_back(&i_Object);
    // Without a living holder the object keeps its current parent but still becomes available.
    if (const auto* holder = PoolHolderType.Find(i_Type); holder != nullptr && *holder) {
        i_Object.transform().SetParent(holder->Get());
    }
    i_Object.transform().SetPosition(glm::vec3(0.0f));
    i_Object.transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    i_Object.SetName(PooledName(i_Type));
    i_Object.SetActive(false);
}

void PoolManagerBase::OnCoreLoop_Reset() {
    for (auto& [type, active] : ActiveObjects) {
        // Queue removes from this list, so it is walked from a copy, last first.
        const std::vector<engine::Ref<engine::GameObject>> handedOut = active.List;
        for (auto it = handedOut.rbegin(); it != handedOut.rend(); ++it) {
            // Queue looks up a type that is already in ActiveObjects, so it inserts no entry there
            // and the outer loop stays valid. Destroyed objects are skipped here and their empty
            // references erased below.
            if (engine::GameObject* object = it->Get()) Queue(type, *object);
        }
        std::erase_if(active.List, [](const engine::Ref<engine::GameObject>& entry) { return !entry; });
    }
}

}  // namespace VelmoraSDKSlim
