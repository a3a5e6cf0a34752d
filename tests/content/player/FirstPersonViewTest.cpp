#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "content/items/ItemCatalogue.h"
#include "content/items/ItemObject.h"
#include "content/player/PlayerRig.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/player/FirstPersonController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/PlayerManager.h"
#include "game/storage/Collectable.h"
#include "tests/support/TestWorld.h"

namespace {

// The player's rig standing on a floor, as the game builds it, on a 16:9 screen.
class FirstPersonViewTest : public testing::Test {
protected:
    FirstPersonViewTest() {
        world.engine().screen().SetSize(1280, 720);
        engine::GameObject& floor = world.Create("Floor");
        floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<engine::BoxCollider>().SetSize({40.0f, 1.0f, 40.0f});
        rig = content::BuildPlayerRig(world.scene(), {0.0f, 0.0f, 0.0f}, 0.0f);
        world.Step(3);
    }

    engine::Camera& Eye() { return *rig.camera->gameObject().GetComponent<engine::Camera>(); }
    engine::FirstPersonController& Walker() {
        return *rig.body->gameObject().GetComponent<engine::FirstPersonController>();
    }

    testing_support::TestWorld world;
    content::PlayerRig rig;
};

// How far the near plane's corners are from the eye on a screen of `aspect`.
float NearPlaneReach(const engine::Camera& camera, float aspect) {
    const float halfHeight = camera.nearClipPlane() * std::tan(glm::radians(camera.fieldOfView()) * 0.5f);
    return glm::length(glm::vec3(halfHeight * aspect, halfHeight, camera.nearClipPlane()));
}

// The walking body keeps its skin away from every wall, so the near plane stays out of walls as long as all
// of it, turned any way, lies inside the body and its skin; up to a 21:9 phone screen.
TEST_F(FirstPersonViewTest, TheNearPlaneLiesInsideTheWalkingBodyWhicheverWayTheEyesTurn) {
    const auto& body = *rig.body->gameObject().GetComponent<engine::CharacterController>();
    const glm::vec3 eye = rig.camera->localPosition();
    const float reach = NearPlaneReach(Eye(), 21.0f / 9.0f);
    const float shell = body.radius() + body.skinWidth();
    // The eye against the capsule's axis segment (between its caps' centres).
    const float lowest = body.center().y - body.height() * 0.5f + body.radius();
    const float highest = body.center().y + body.height() * 0.5f - body.radius();
    const float alongAxis = std::clamp(eye.y, lowest, highest);
    const float fromAxis = glm::length(eye - glm::vec3(body.center().x, alongAxis, body.center().z));
    EXPECT_LE(fromAxis + reach, shell) << "the near plane's corners reach " << reach << " m from the eye";
}

// A carried item, even a big one, sits low in the view and takes a small part of it whether the player looks
// up, ahead or down; the crosshair in the middle stays clear to aim with.
TEST_F(FirstPersonViewTest, ACarriedItemIsHeldSmallAndLowInTheView) {
    const auto catalogue = content::ItemCatalogue::Load(world.engine().resources());
    for (std::string_view name : {"Wooden Chair", "Flat Screen TV", "Desk Lamp"}) {
        const content::CatalogueItem* entry = catalogue->Find(name);
        ASSERT_NE(entry, nullptr) << name;
        engine::GameObject& object = content::BuildItemObject(world.scene(), *entry);
        object.transform().SetPosition({0.0f, 1.0f, 1.5f});
        world.Step();
        auto& item = *object.GetComponent<Collectable>();
        item.ObjectStatus(false);
        item.Receiver(object);
        ASSERT_EQ(PlayerManager::Instance().objectHolder.Get(), &object.transform()) << name;

        for (float pitch : {-50.0f, 0.0f, 35.0f}) {
            Walker().look().SetPitch(pitch);
            Walker().look().ApplyPitch(*rig.camera);
            world.StepSeconds(1.5);
            // The screen rectangle around the model's corners, in viewport units (0 to 1 both ways).
            glm::vec2 low(1.0f), high(0.0f);
            for (const auto* renderer : object.GetComponentsInChildren<engine::MeshRenderer>()) {
                const engine::Bounds& local = renderer->sharedMesh()->bounds();
                const glm::mat4 toWorld = renderer->transform().localToWorldMatrix();
                for (int corner = 0; corner < 8; ++corner) {
                    const glm::vec3 at((corner & 1) ? local.max.x : local.min.x,
                                       (corner & 2) ? local.max.y : local.min.y,
                                       (corner & 4) ? local.max.z : local.min.z);
                    const glm::vec3 seen =
                        Eye().WorldToViewportPoint(glm::vec3(toWorld * glm::vec4(at, 1.0f)));
                    ASSERT_GT(seen.z, Eye().nearClipPlane()) << name << " is in front of the eyes";
                    low = glm::min(low, glm::vec2(seen));
                    high = glm::max(high, glm::vec2(seen));
                }
            }
            const glm::vec2 shownLow = glm::clamp(low, 0.0f, 1.0f);
            const glm::vec2 shownHigh = glm::clamp(high, 0.0f, 1.0f);
            const float coverage =
                std::max(0.0f, shownHigh.x - shownLow.x) * std::max(0.0f, shownHigh.y - shownLow.y);
            EXPECT_LT(coverage, 0.1f) << name << " looking " << pitch << " degrees";
            EXPECT_LT(high.y, 0.4f) << name << " stays below the crosshair looking " << pitch << " degrees";
            EXPECT_GT(high.y, 0.0f) << name << " is in view looking " << pitch << " degrees";
        }
        item.Throw();
        object.SetActive(false);
        world.Step();
    }
}

// The path arrow hangs a step ahead of the eyes. Standing against a wall, looking at it straight, aslant, up
// or down, the arrow stays on the player's side of the wall, beyond the near plane, where it shows on the
// screen in the open; with the wall gone it is back at its place and size.
TEST_F(FirstPersonViewTest, ThePathArrowStaysInFrontOfAWallThePlayerStandsAgainst) {
    engine::GameObject& arrow = PlayerManager::Instance().dirArrow->gameObject();
    arrow.SetActive(true);
    world.Step();
    const glm::vec3 restPlace = arrow.transform().localPosition();
    const glm::vec3 restScale = arrow.transform().localScale();

    struct Look {
        float yaw;
        float pitch;
    };
    const Look looks[] = {{0.0f, 0.0f}, {35.0f, 0.0f}, {-20.0f, 30.0f}, {10.0f, -25.0f}};
    auto lookAlong = [&](const Look& look) {
        rig.body->SetEulerAngles({0.0f, look.yaw, 0.0f});
        Walker().look().SetPitch(look.pitch);
        Walker().look().ApplyPitch(*rig.camera);
        world.Step(2);
    };
    // Where the arrow's origin shows in the open, for each look.
    std::vector<glm::vec3> seenInTheOpen;
    for (const Look& look : looks) {
        lookAlong(look);
        seenInTheOpen.push_back(Eye().WorldToViewportPoint(arrow.transform().position()));
    }

    // A wall whose face is a hand's breadth past the body's skin.
    constexpr float kWallFace = 0.42f;
    engine::GameObject& wall = world.Create("Wall");
    wall.transform().SetPosition({0.0f, 2.0f, kWallFace + 0.5f});
    wall.AddComponent<engine::BoxCollider>().SetSize({8.0f, 4.0f, 1.0f});
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        SCOPED_TRACE("yaw " + std::to_string(looks[i].yaw) + ", pitch " + std::to_string(looks[i].pitch));
        lookAlong(looks[i]);
        ASSERT_LT(rig.body->position().z + 0.35f, kWallFace) << "the body stands clear of the wall";
        for (const auto* model : arrow.GetComponentsInChildren<engine::MeshRenderer>()) {
            const engine::Transform& at = model->transform();
            for (const glm::vec3& vertex : model->sharedMesh()->positions()) {
                const glm::vec3 world = at.TransformPoint(vertex);
                EXPECT_LT(world.z, kWallFace) << model->gameObject().name() << " is in the wall";
                EXPECT_GT(Eye().WorldToViewportPoint(world).z, Eye().nearClipPlane())
                    << model->gameObject().name() << " is cut by the near plane";
            }
        }
        const glm::vec3 seen = Eye().WorldToViewportPoint(arrow.transform().position());
        EXPECT_NEAR(seen.x, seenInTheOpen[i].x, 1e-3f) << "it shows where it does in the open";
        EXPECT_NEAR(seen.y, seenInTheOpen[i].y, 1e-3f);
        EXPECT_LT(seen.z, seenInTheOpen[i].z) << "drawn nearer";
    }

    wall.SetActive(false);
    lookAlong(looks[0]);
    EXPECT_LT(glm::distance(arrow.transform().localPosition(), restPlace), 1e-5f);
    EXPECT_LT(glm::distance(arrow.transform().localScale(), restScale), 1e-5f);
}

}  // namespace
