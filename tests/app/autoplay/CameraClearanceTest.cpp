#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/AutoplayPlan.h"
#include "app/runtime/GameHost.h"
#include "content/GameContent.h"
#include "content/player/PlayerRig.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/PlayerManager.h"
#include "tests/support/TempDirectory.h"

namespace {

// The camera that draws the screen: of the enabled cameras without a target, the one drawn last.
const engine::Camera* ScreenCamera() {
    const engine::Camera* top = nullptr;
    for (const engine::Camera* camera : engine::Camera::allCameras()) {
        if (camera->targetTexture() != nullptr) continue;
        if (top == nullptr || camera->depth() >= top->depth()) top = camera;
    }
    return top;
}

// How far the near plane's corners reach from the camera's position.
float NearPlaneReach(const engine::Camera& camera) {
    const float halfHeight = camera.nearClipPlane() * std::tan(glm::radians(camera.fieldOfView()) * 0.5f);
    return glm::length(glm::vec3(halfHeight * camera.aspect(), halfHeight, camera.nearClipPlane()));
}

// The on-foot path arrow's models: the centre of the arrow and how far its farthest vertex lies from it.
struct Reach {
    glm::vec3 center;
    float radius = 0.0f;
};
Reach ArrowReach(const engine::GameObject& arrow) {
    Reach reach{arrow.transform().position()};
    for (const auto* model : arrow.GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Transform& at = model->transform();
        for (const glm::vec3& vertex : model->sharedMesh()->positions())
            reach.radius = std::max(reach.radius, glm::distance(at.TransformPoint(vertex), reach.center));
    }
    return reach;
}

// The bot plays the whole loop headless (walks to the site, wins, loads the pickup, drives to the pawn shop
// and sells), and on every frame the camera drawing the screen, first-person or chase, has its near plane
// clear of every solid collider of the world (no view from inside a wall, a building, a tree or the pickup)
// and of the model of the item carried; the path arrow, while it shows, is clear of them too.
TEST(CameraClearanceTest, NeitherCameraNorThePathArrowEntersAColliderAlongTheBotsWalkAndDrive) {
    testing_support::TempDirectory data;
    app::GameHost host(data.path(), 7);
    host.engine().screen().SetSize(1280, 720);
    std::ostringstream out;
    app::autoplay::AutoplayBot bot(host.engine(), out, app::autoplay::WinAndSellPlan());
    host.engine().scenes().LoadScene(content::kSplashSceneIndex);

    // The player's own body holds the first-person camera; it is not a wall.
    const std::uint32_t solids =
        engine::LayerMask::kEverything & ~engine::LayerMask::Of(content::kPlayerLayer);
    std::map<std::string, long> framesSeenBy;
    std::vector<std::string> inside;
    long arrowFrames = 0;
    constexpr double kFrame = 1.0 / 60.0;
    for (long frame = 0; !bot.finished() && frame < static_cast<long>(960.0 / kFrame); ++frame) {
        host.engine().Frame(kFrame);
        const engine::Camera* camera = ScreenCamera();
        engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
        if (camera == nullptr || physics == nullptr) continue;
        const std::string& name = camera->gameObject().name();
        ++framesSeenBy[name];
        const glm::vec3 at = camera->transform().position();
        const float reach = NearPlaneReach(*camera);
        // What the player carries is in the hands, not in the way: its collider stays full size while its
        // model is drawn hand-sized, so the model is what must stay out of the near plane.
        const engine::Transform* carried =
            PlayerManager::IsInstanceNull() ? nullptr : PlayerManager::Instance().objectHolder.Get();
        if (carried != nullptr) {
            for (const auto* model : carried->gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
                const engine::Bounds bounds = model->worldBounds();
                if (glm::distance(glm::clamp(at, bounds.min, bounds.max), at) < reach && inside.size() < 10)
                    inside.push_back(name + " in the carried " + carried->gameObject().name() +
                                     "'s model, frame " + std::to_string(frame));
            }
        }
        const engine::GameObject* arrow =
            PlayerManager::IsInstanceNull() || !PlayerManager::Instance().dirArrow
                ? nullptr
                : &PlayerManager::Instance().dirArrow->gameObject();
        if (arrow != nullptr && arrow->activeInHierarchy()) {
            ++arrowFrames;
            const Reach models = ArrowReach(*arrow);
            for (const engine::Collider* hit : physics->OverlapSphere(
                     models.center, models.radius, solids, engine::QueryTriggerInteraction::Ignore)) {
                if (carried != nullptr && hit->transform().IsChildOf(*carried)) continue;
                if (inside.size() < 10)
                    inside.push_back("the path arrow in '" + hit->gameObject().name() + "', frame " +
                                     std::to_string(frame));
            }
        }
        for (const engine::Collider* hit :
             physics->OverlapSphere(at, reach, solids, engine::QueryTriggerInteraction::Ignore)) {
            if (carried != nullptr && hit->transform().IsChildOf(*carried)) continue;
            if (inside.size() < 10) {
                inside.push_back(name + " at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
                                 std::to_string(at.z) + ") in '" + hit->gameObject().name() + "' under '" +
                                 hit->transform().root().gameObject().name() + "', frame " +
                                 std::to_string(frame));
            }
        }
    }
    ASSERT_TRUE(bot.finished()) << out.str();
    ASSERT_EQ(bot.exitCode(), 0) << out.str();
    EXPECT_GT(framesSeenBy[content::kPlayerCameraName], 1000) << "the walk was seen first-person";
    EXPECT_GT(framesSeenBy["VehicleCamera"], 1000) << "the drive was seen from the chase camera";
    EXPECT_GT(arrowFrames, 1000) << "the arrow showed on the way to the site";
    for (const std::string& where : inside)
        ADD_FAILURE() << where << "\n" << out.str();
}

}  // namespace
