/*
 * Loads a scene whose three managers are listed in the reverse of the order they must initialise
 * in. A recording subclass of each manager appends its name to a shared list, and the list is
 * compared after the load.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/core/managers/Managers.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;

namespace {

// The managers as a scene carries them, each noting when its initialisation runs.
template <class Manager>
class Noting : public Manager {
public:
    Noting(std::vector<std::string>& notes, std::string name) : m_Notes(notes), m_Name(std::move(name)) {}

protected:
    void OnAwakeEvent() override {
        // The manager's own initialisation comes first, so a name is noted once that work is done.
        Manager::OnAwakeEvent();
        m_Notes.push_back(m_Name);
    }

private:
    std::vector<std::string>& m_Notes;
    std::string m_Name;
};

TEST(ExecutionOrderTest, ManagersAreCreatedInDeclaredOrderWhateverTheSceneOrder) {
    // Declared before the world, so it outlives the components and the scene builder that refer to
    // it.
    std::vector<std::string> notes;
    testing_support::TestWorld world;
    world.engine().scenes().Register(1, "Game", [&notes](engine::Scene& scene) {
        scene.CreateGameObject("Managers").AddComponent<Noting<VelmoraSDKSlim::Managers>>(notes, "Managers");
        scene.CreateGameObject("Game").AddComponent<Noting<VelmoraSDKSlim::GameManager>>(notes,
                                                                                         "GameManager");
        scene.CreateGameObject("Storage").AddComponent<Noting<VelmoraSDKSlim::StorageManager>>(notes,
                                                                                               "Storage");
    });
    world.engine().scenes().LoadScene(1);
    world.Step();

    EXPECT_THAT(notes, ElementsAre("Storage", "GameManager", "Managers"));
    // A second manager initialising on the same store would have counted another launch. The
    // absent "[Singleton]" object shows that none was created on demand.
    EXPECT_EQ(VelmoraSDKSlim::StorageManager::Instance().GameLaunchCount(), 1) << "no second storage manager";
    EXPECT_EQ(world.engine().scenes().Find("[Singleton] VelmoraSDKSlim.StorageManager"), nullptr);
}

}  // namespace
