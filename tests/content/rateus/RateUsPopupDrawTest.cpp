/*
 * Completes a level that asks for a rating in the loaded game scene, then reads the frame's
 * interface draw list instead of pixels. Quads are told apart by colour, their corners give the
 * area covered, and their order in the list gives what lies on top.
 */
#include <gtest/gtest.h>

#include <optional>

#include "content/GameContent.h"
#include "engine/ui/UiSystem.h"
#include "sdk/core/gamestate/GameManager.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/rateus/RateUsPopUp.h"
#include "sdk/rateus/RateUsPopupSchema.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The first quad of the frame's interface drawn in `color`, as the index of its first vertex.
std::optional<std::size_t> FirstQuadIn(const engine::UiDrawList& list, const glm::vec4& color) {
    // Each quad is taken as four vertices in a row, judged by its first one, with 0.01 of slack
    // per colour channel. Writing the bound as i + 3 keeps an empty list from wrapping below zero;
    // with 8 vertices i is 0, then 4.
    const auto& vertices = list.vertices();
    for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
        if (glm::all(glm::lessThan(glm::abs(vertices[i].color - color), glm::vec4(0.01f)))) return i;
    }
    return std::nullopt;
}

TEST(RateUsPopupDrawTest, CompletingARatingLevelDimsTheWholeScreenBehindTheStarPopup) {
    testing_support::TestWorld world;
    world.engine().screen().SetSize(kWidth, kHeight);
    content::RegisterGameContent(world.engine());
    world.engine().scenes().LoadScene(content::kGameSceneIndex);
    world.StepSeconds(5.0);  // past the logo's fade
    engine::Transform* holder = world.FindInActiveScene("InteractionManager");
    ASSERT_NE(holder, nullptr);
    const auto* popup = holder->gameObject().GetComponent<VelmoraSDKSlim::RateUsPopUp>();
    ASSERT_NE(popup, nullptr);

    VelmoraSDKSlim::StorageManager::Instance().SetCurrentLevel(5);  // the sixth level asks for a rating
    VelmoraSDKSlim::GameManager::Instance().StartGame();
    VelmoraSDKSlim::GameManager::Instance().LevelCompleted();
    world.StepSeconds(1.0);
    ASSERT_TRUE(popup->CanvasRoot->activeInHierarchy());

    const engine::UiDrawList& list = world.engine().ui().drawList();
    const std::optional<std::size_t> dim = FirstQuadIn(list, {0.0f, 0.0f, 0.0f, 0.55f});
    ASSERT_TRUE(dim.has_value());
    // Starting from opposite extremes, the first corner replaces both, so the result is the
    // bounding box whatever order the corners come in.
    glm::vec2 low(1e9f), high(-1e9f);
    for (std::size_t i = *dim; i < *dim + 4; ++i) {
        low = glm::min(low, list.vertices()[i].position);
        high = glm::max(high, list.vertices()[i].position);
    }
    EXPECT_EQ(low, glm::vec2(0.0f));
    EXPECT_EQ(high, glm::vec2(kWidth, kHeight));
    const std::optional<std::size_t> panel = FirstQuadIn(list, popup->SelectedSchema->PanelBg);
    ASSERT_TRUE(panel.has_value());
    EXPECT_GT(*panel, *dim) << "the panel is drawn over the dimmed screen";
}

}  // namespace
