#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "sdk/core/pools/PoolConfig.h"
#include "sdk/core/pools/SerializedDictionary.h"
#include "sdk/core/pools/ePoolType.h"
#include "sdk/core/singleton/Singleton.h"

namespace VelmoraSDKSlim {

class PoolManager;

using DictionaryPoolTypeListPoolConfig = SerializedDictionary<ePoolType, PoolConfig>;
using DictionaryPoolTypeListSceneObject = SerializedDictionary<ePoolType, SceneObjectList>;
using DictionaryPoolTypeListTransform = SerializedDictionary<ePoolType, engine::Ref<engine::Transform>>;

// Reusable scene objects per pool type, so that objects spawned often (the HUD's flying coins) are not made
// and destroyed each time. Pools are built when the manager is created and everything handed out comes back
// after every level load.
class PoolManagerBase : public Singleton<PoolManager> {
public:
    DictionaryPoolTypeListPoolConfig PoolItemsDefinition;  // scene data
    DictionaryPoolTypeListSceneObject ActiveObjects;
    DictionaryPoolTypeListSceneObject AvailableObjects;
    engine::Ref<engine::Transform> PoolHolder;
    DictionaryPoolTypeListTransform PoolHolderType;

    // An active object of the type, or null when the pool is empty and has no template to grow from.
    engine::GameObject* Dequeue(ePoolType i_type);
    engine::GameObject* Dequeue(ePoolType i_type, const glm::vec3& i_Position);
    void Queue(ePoolType i_Type, engine::GameObject& i_Object);
    virtual void OnCoreLoop_Reset();

    void Prebake();
    void RemoveTransforms();
    void CreateTransforms();
    void RebuildLists();
    void ClearLists();

protected:
    PoolManagerBase() = default;
    void OnAwakeEvent() override;

private:
    engine::GameObject* Take(ePoolType type, const glm::vec3* position);
    engine::GameObject* Grow(ePoolType type);
    engine::GameObject* InstantiateTemplate(const std::string& path, engine::Transform& holder);

    engine::Ref<engine::GameObject> m_DummyObject;
    engine::Ref<engine::Transform> m_DummyTransform;
};

class PoolManager : public PoolManagerBase {};

}  // namespace VelmoraSDKSlim
