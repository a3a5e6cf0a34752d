/*
 * Checks the part of the screen left free by insets such as a notch, and the UI panel that keeps
 * its children inside it. The first test works on the screen alone and covers the arithmetic and
 * its limits. The others build a canvas, change insets or the reserved strip and run frames,
 * because the panel picks up such changes during a frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/UiBuilders.h"
#include "engine/window/Screen.h"
#include "tests/engine/ui/UiTestWorld.h"

using testing_support::UiTestWorld;

namespace {

// The cast is unchecked, so pass only elements whose transform is a RectTransform, as those of the
// UI builders are.
engine::ui::Rect ScreenRectOf(const engine::Transform& element) {
    return static_cast<const engine::ui::RectTransform&>(element).ScreenRect();
}

TEST(SafeAreaTest, InsetsFollowTheScreenSizeAndNeverLeaveItEmpty) {
    struct Case {
        // Insets are given as left, top, right, bottom, while the area has its origin at the
        // bottom left. So {100, 20, 60, 40} gives x 100, y 40, width 2400 - 160 and height 1080 -
        // 60.
        engine::Screen::Insets insets;
        engine::Screen::SafeArea expected;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 0, 2400, 1080}},
        {{120, 0, 0, 0}, {120, 0, 2280, 1080}},
        {{100, 20, 60, 40}, {100, 40, 2240, 1020}},
        // Insets wider than the screen keep a sliver on it rather than turning it inside out.
        {{3000, 0, 0, 0}, {2399, 0, 1, 1080}},
        {{0, 700, 0, 700}, {0, 700, 2400, 1}},
    };
    // In the last two cases the area keeps at least one unit: a left inset of 3000 is held at
    // 2399, and 700 + 700 out of 1080 still leaves a height of 1.
    for (const Case& c : cases) {
        engine::Screen screen;
        screen.SetSize(2400, 1080);
        screen.SetSafeAreaInsets(c.insets);
        const engine::Screen::SafeArea area = screen.safeArea();
        EXPECT_EQ(area.x, c.expected.x) << c.insets.left;
        EXPECT_EQ(area.y, c.expected.y) << c.insets.bottom;
        EXPECT_EQ(area.width, c.expected.width) << c.insets.left;
        EXPECT_EQ(area.height, c.expected.height) << c.insets.top;
    }

    engine::Screen turned;
    // The insets are set before the size on purpose: the area is worked out from the current size,
    // 1080 - 80 = 1000, whichever was set first.
    turned.SetSafeAreaInsets({80, 0, 0, 0});
    turned.SetSize(1080, 2400);
    EXPECT_EQ(turned.safeArea().width, 1000.0f);
}

TEST(SafeAreaTest, ElementsInASafeAreaPanelStayClearOfTheNotchAndFollowItsChanges) {
    UiTestWorld ui({2400, 1080});
    ui.world().engine().screen().SetSafeAreaInsets({132, 0, 0, 48});
    // At 2400 × 1080 this canvas is scaled by the square root of 1.25, about 1.118, so canvas
    // units and pixels differ. Expecting exact pixel insets below shows that the panel allows for
    // the scale.
    engine::Transform& canvas = engine::ui::MakeCanvas(ui.scene(), "Canvas", {1920, 1080}, 0.5f).transform();
    // A plain panel for comparison: it still spans the full 2400 pixels, notch included.
    engine::ui::RectTransform& whole = engine::ui::Panel(canvas, "Whole");
    engine::ui::RectTransform& safe = engine::ui::SafeAreaPanel(canvas, "Safe");
    engine::ui::Image& corner = engine::ui::MakeImage(safe, "Corner", glm::vec4(1.0f), {100, 100});
    engine::ui::RectTransform& cornerRect = static_cast<engine::ui::RectTransform&>(corner.transform());
    cornerRect.SetAnchors({0, 0}, {0, 0});
    cornerRect.SetPivot({0, 0});
    ui.Step();

    EXPECT_NEAR(ScreenRectOf(whole).x, 0.0f, 0.01f);
    EXPECT_NEAR(ScreenRectOf(whole).width, 2400.0f, 0.01f);
    const engine::ui::Rect safeRect = ScreenRectOf(safe);
    EXPECT_NEAR(safeRect.x, 132.0f, 0.01f);
    EXPECT_NEAR(safeRect.y, 48.0f, 0.01f);
    EXPECT_NEAR(safeRect.width, 2268.0f, 0.01f);
    EXPECT_NEAR(safeRect.height, 1032.0f, 0.01f);
    EXPECT_NEAR(ScreenRectOf(corner.transform()).x, 132.0f, 0.01f);
    EXPECT_NEAR(ScreenRectOf(corner.transform()).y, 48.0f, 0.01f);

    // The phone turned round: the notch is on the other side now.
    ui.world().engine().screen().SetSafeAreaInsets({0, 0, 132, 48});
    ui.Step();
    EXPECT_NEAR(ScreenRectOf(corner.transform()).x, 0.0f, 0.01f);
    // The width is unchanged at 2400 - 132, only the side has switched.
    EXPECT_NEAR(ScreenRectOf(safe).width, 2268.0f, 0.01f);
}

TEST(SafeAreaTest, AReservedBottomStripKeepsThePanelAboveItFrameAfterFrame) {
    UiTestWorld ui({2400, 1080});
    ui.world().engine().screen().SetSafeAreaInsets({0, 0, 0, 48});
    engine::Transform& canvas = engine::ui::MakeCanvas(ui.scene(), "Canvas", {1920, 1080}, 0.5f).transform();
    engine::ui::RectTransform& safe = engine::ui::SafeAreaPanel(canvas, "Safe");
    auto& fitter = *safe.gameObject().GetComponent<engine::ui::SafeAreaFitter>();
    ui.Step();

    struct Case {
        // The reserve and the bottom inset are not added up; the panel starts at the larger one,
        // so 150 wins over 48 and 48 over 30.
        float reserve;
        float bottom;  // where the panel starts, in pixels
    };
    const Case cases[] = {
        {150.0f, 150.0f},
        // A strip lower than the notch's inset is already clear.
        {30.0f, 48.0f},
        {0.0f, 48.0f},
    };
    // The cases share one fitter, so going from 150 down to 30 also shows that an earlier reserve
    // does not linger.
    for (const Case& c : cases) {
        fitter.SetBottomReserve(c.reserve);
        // The fitter follows the screen every frame; it must keep the strip clear while it does.
        for (int frame = 0; frame < 3; ++frame)
            ui.Step();
        const engine::ui::Rect rect = ScreenRectOf(safe);
        EXPECT_NEAR(rect.y, c.bottom, 0.01f) << c.reserve;
        // The reserve takes height away from below; the top edge stays at the top of the screen.
        EXPECT_NEAR(rect.y + rect.height, 1080.0f, 0.01f) << c.reserve;
    }
}

}  // namespace
