/*
 * Checks that the layout stacks whichever guide lines are shown, from the top margin downwards and
 * without holes for hidden ones. The fixture starts all three lines at the same spot, each case
 * switches some on, and one world step lets the layout move them.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "game/guide/GuideLinesLayout.h"
#include "tests/support/TestWorld.h"

namespace {

// The tip box (130 high), the next-step pill (76) and the distance pill (64), each hanging from its top
// edge at the top middle of a panel, where their own components put them.
class GuideLinesLayoutTest : public testing::Test {
protected:
    GuideLinesLayoutTest() {
        engine::ui::RectTransform& root = engine::ui::CreateElement(world.scene(), "HUD");
        const std::array<float, 3> heights{130.0f, 76.0f, 64.0f};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i] = &engine::ui::CreateElement(world.scene(), "Line " + std::to_string(i), &root);
            // With anchor and pivot both at the top middle, anchoredPosition.y is the height of
            // the line's top edge below the panel's top, negative downwards. The expected values
            // can then be added up from the line heights.
            lines[i]->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            lines[i]->SetPivot({0.5f, 1.0f});
            lines[i]->SetSizeDelta({900.0f, heights[i]});
            lines[i]->SetAnchoredPosition({0.0f, -150.0f});
        }
        layout = &root.gameObject().AddComponent<GuideLinesLayout>();
        layout->lines = {lines[0], lines[1], lines[2]};
    }

    testing_support::TestWorld world;
    std::array<engine::ui::RectTransform*, 3> lines{};
    GuideLinesLayout* layout = nullptr;
};

TEST_F(GuideLinesLayoutTest, TheShownLinesStackUnderOneAnotherFromTheTopMarginInTheirOrder) {
    constexpr float kGap = GuideLinesLayout::kGap;
    struct Case {
        const char* what;
        std::array<bool, 3> shown;
        // The tops of the shown lines.
        std::array<float, 3> tops;
    };
    // With all three shown, the second top is the margin plus the first height and a gap, -150 -
    // 130 - kGap. The third goes down another 76 and a gap. A 0 for a hidden line is only a
    // filler.
    const Case cases[] = {
        {"the next step alone sits at the margin", {false, true, false}, {0, -150.0f, 0}},
        {"under a tip", {true, true, false}, {-150.0f, -150.0f - 130.0f - kGap, 0}},
        {"all three", {true, true, true}, {-150.0f, -280.0f - kGap, -280.0f - kGap - 76.0f - kGap}},
        {"the distance under the tip while there is no next step",
         {true, false, true},
         {-150.0f, 0, -280.0f - kGap}},
        {"the distance alone moves up to the margin", {false, false, true}, {0, 0, -150.0f}},
    };
    // The cases share one layout and run in order, so each also checks that lines leave the places
    // the case before gave them.
    for (const Case& test : cases) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            lines[i]->gameObject().SetActive(test.shown[i]);
        world.Step();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!test.shown[i]) continue;
            EXPECT_FLOAT_EQ(lines[i]->anchoredPosition().y, test.tops[i]) << test.what << ", line " << i;
            EXPECT_FLOAT_EQ(lines[i]->anchoredPosition().x, 0.0f) << test.what << ", line " << i;
        }
    }
}

}  // namespace
