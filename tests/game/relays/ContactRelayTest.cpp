#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/storage/interaction/Trigger.h"
#include "game/storage/interaction/vPickupItem.h"
#include "tests/support/TestWorld.h"

namespace {

using ::testing::ElementsAre;

// Something that reacts to the player arriving, writing down what it heard.
class ArrivalLog : public engine::Component, public IInteractable {
public:
    explicit ArrivalLog(std::vector<std::string>& log) : m_Log(log) {}
    void OnEnter(engine::GameObject& volume) override { m_Log.push_back("enter " + volume.name()); }
    void OnExit(engine::GameObject& volume) override { m_Log.push_back("exit " + volume.name()); }

private:
    std::vector<std::string>& m_Log;
};

class ContactRelayTest : public ::testing::Test {
protected:
    // A trigger volume 2 m wide at x = 5, tagged as the relays expect unless told otherwise.
    engine::GameObject& Volume(const char* name, bool tagged = true) {
        engine::GameObject& volume = world.Create(name);
        volume.transform().SetPosition({5, 0, 0});
        auto& box = volume.AddComponent<engine::BoxCollider>();
        box.SetSize({2, 2, 2});
        box.SetIsTrigger(true);
        if (tagged) volume.SetTag(vPickupItem::kTriggerTag);
        return volume;
    }

    // Walks the player's body in steps of 0.25 m along +X from x = 0 to `to`.
    void WalkTo(float to) {
        for (float x = body.transform().position().x; x < to; x += 0.25f) {
            rigidbody.MovePosition({x + 0.25f, 0, 0});
            world.Step();
        }
    }

    std::vector<std::string> log;  // outlives the world, whose teardown still reports exits
    testing_support::TestWorld world{{.frameSeconds = 0.02}};
    engine::GameObject& body = world.Create("Player Body");
    engine::Rigidbody& rigidbody = [this]() -> engine::Rigidbody& {
        body.AddComponent<engine::BoxCollider>().SetSize({0.5f, 1.8f, 0.5f});
        body.AddComponent<vPickupItem>();
        auto& rb = body.AddComponent<engine::Rigidbody>();
        rb.SetIsKinematic(true);
        return rb;
    }();
    engine::GameObject& site = world.Create("Auction Site");
};

TEST_F(ContactRelayTest, WalkingThroughAVolumeTellsItsReceiverOfArrivalAndDeparture) {
    site.AddComponent<ArrivalLog>(log);
    Volume("Arrival").AddComponent<Trigger>().receiver = site;
    WalkTo(5.0f);
    EXPECT_THAT(log, ElementsAre("enter Arrival"));
    WalkTo(8.0f);
    EXPECT_THAT(log, ElementsAre("enter Arrival", "exit Arrival"));
}

TEST_F(ContactRelayTest, OnlyTaggedVolumesWithAReactionAreTold) {
    site.AddComponent<ArrivalLog>(log);
    // Untagged: ignored although it reacts. Tagged, but with nothing that reacts: ignored.
    Volume("Untagged", false).AddComponent<Trigger>().receiver = site;
    Volume("Plain");
    WalkTo(8.0f);
    EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
}

TEST_F(ContactRelayTest, AReceiverIsLookedUpAtEveryContact) {
    Volume("Arrival").AddComponent<Trigger>().receiver = site;
    WalkTo(5.0f);  // the site does not react yet
    site.AddComponent<ArrivalLog>(log);
    WalkTo(8.0f);
    EXPECT_THAT(log, ElementsAre("exit Arrival"));
}

TEST_F(ContactRelayTest, ATriggerWithoutReceiverReportsIt) {
    Volume("Forgotten").AddComponent<Trigger>();
    WalkTo(5.0f);
    EXPECT_TRUE(world.logs().Contains("Trigger on 'Forgotten' has no receiver"));
}

TEST_F(ContactRelayTest, ASolidVolumeTellsOnCollisionToo) {
    site.AddComponent<ArrivalLog>(log);
    engine::GameObject& post = world.Create("Post");
    post.transform().SetPosition({0, 0, 0});
    post.SetTag(vPickupItem::kTriggerTag);
    post.AddComponent<engine::BoxCollider>();
    post.AddComponent<Trigger>().receiver = site;
    // A dynamic body landing on the post.
    engine::GameObject& crate = world.Create("Crate");
    crate.transform().SetPosition({0, 2, 0});
    crate.AddComponent<engine::BoxCollider>();
    crate.AddComponent<engine::Rigidbody>();
    crate.AddComponent<vPickupItem>();
    body.transform().SetPosition({-10, 0, 0});
    world.StepSeconds(1.0);
    EXPECT_THAT(log, ::testing::Contains("enter Post"));
}

}  // namespace
