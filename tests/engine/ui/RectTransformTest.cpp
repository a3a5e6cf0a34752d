/*
 * Checks how UI rectangles are placed from anchors, pivot, size and offsets, and how a canvas
 * scales its layout to the screen. The layout tests compare a child with a parent of known size,
 * mostly straight after the setters, since the screen rectangle is up to date without a frame. The
 * canvas tests do need Step(), because scale and canvas size are worked out during a frame. The
 * scaling rule is also tried on a bare scaler, with no scene at all.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "tests/engine/ui/UiTestWorld.h"

using engine::ui::Canvas;
using engine::ui::CanvasScaler;
using engine::ui::CreateElement;
using engine::ui::Rect;
using engine::ui::RectTransform;
using testing_support::UiTestWorld;

namespace {

// Compares by fields, within a hundredth of a unit, so it takes rectangles in screen as well as
// local coordinates. The tolerance absorbs float rounding from anchors and scales.
MATCHER_P4(IsScreenRect, x, y, width, height, "") {
    constexpr float kTolerance = 0.01f;
    return std::abs(arg.x - x) < kTolerance && std::abs(arg.y - y) < kTolerance &&
           std::abs(arg.width - width) < kTolerance && std::abs(arg.height - height) < kTolerance;
}

// A 1000 × 500 parent placed at the screen's bottom-left corner, at scale 1.
class RectLayoutTest : public testing::Test {
protected:
    UiTestWorld ui;
    RectTransform& parent = CreateElement(ui.scene(), "Parent");
    RectTransform& child = CreateElement(ui.scene(), "Child", &parent);

    // With anchors and pivot at zero the parent's bottom-left corner is the origin, so positions
    // inside it are screen positions too. The child keeps its defaults, which put its anchors and
    // pivot in the centre.
    RectLayoutTest() {
        parent.SetAnchors({0, 0}, {0, 0});
        parent.SetPivot({0, 0});
        parent.SetSizeDelta({1000, 500});
    }
};

// The anchor is (1000, 500), so the pivot lands at (990, 480). The pivot is the child's top-right
// corner, so the rectangle starts at (990 - 200, 480 - 100) = (790, 380).
TEST_F(RectLayoutTest, PointAnchorsPlaceThePivotAtTheAnchorPlusTheAnchoredPosition) {
    child.SetAnchors({1, 1}, {1, 1});  // the parent's top-right corner
    child.SetPivot({1, 1});
    child.SetSizeDelta({200, 100});
    child.SetAnchoredPosition({-10, -20});
    EXPECT_THAT(child.ScreenRect(), IsScreenRect(790, 380, 200, 100));
    EXPECT_THAT(child.rect(), IsScreenRect(-200, -100, 200, 100))
        << "local rectangle is relative to the pivot";
    EXPECT_EQ(glm::vec2(child.localPosition()), glm::vec2(990, 480));
}

// Offsets are measured from the anchored edges: the left edge is 0 + 10, the right edge 1000 - 30
// = 970, so the width is 960. The size delta is the difference from the anchored span, -30 - 10 =
// -40, and it stays when the parent grows: 2000 - 40 = 1960.
TEST_F(RectLayoutTest, StretchedAnchorsFollowTheParentAndOffsetsInsetTheEdges) {
    child.SetAnchors({0, 0}, {1, 1});
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    EXPECT_THAT(child.ScreenRect(), IsScreenRect(10, 20, 960, 440));
    EXPECT_EQ(child.sizeDelta(), glm::vec2(-40, -60));
    EXPECT_EQ(child.offsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(child.offsetMax(), glm::vec2(-30, -40));

    parent.SetSizeDelta({2000, 1000});
    EXPECT_THAT(child.ScreenRect(), IsScreenRect(10, 20, 1960, 940))
        << "stretched children resize with the parent";
}

// The anchored point stays at the parent's centre, (500, 250). With the pivot on the right edge at
// half height, the rectangle starts at (500 - 100, 250 - 25).
TEST_F(RectLayoutTest, PivotMovesTheRectangleAroundTheAnchoredPoint) {
    child.SetSizeDelta({100, 50});
    child.SetPivot({0, 0});
    EXPECT_THAT(child.ScreenRect(), IsScreenRect(500, 250, 100, 50));
    child.SetPivot({1, 0.5f});
    EXPECT_THAT(child.ScreenRect(), IsScreenRect(400, 225, 100, 50));
}

// The anchors span half of 1000, which is 500, so a final width of 300 needs a size delta of 300 -
// 500 = -200.
TEST_F(RectLayoutTest, SizeWithCurrentAnchorsSetsTheFinalSizeWhateverTheSpread) {
    child.SetAnchors({0.25f, 0}, {0.75f, 1});
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(child.rect().width, 300);
    EXPECT_FLOAT_EQ(child.sizeDelta().x, -200);
}

TEST_F(RectLayoutTest, LocalScaleAndNestingCompose) {
    RectTransform& grandchild = CreateElement(ui.scene(), "Grandchild", &child);
    child.SetSizeDelta({200, 200});
    child.SetLocalScale({2, 2, 1});
    grandchild.SetAnchors({0, 0}, {0, 0});
    grandchild.SetPivot({0, 0});
    grandchild.SetSizeDelta({10, 10});
    grandchild.SetAnchoredPosition({5, 5});
    // The child's centre sits at (500, 250); its bottom-left local corner (-100, -100) is 200 px away.
    EXPECT_THAT(grandchild.ScreenRect(), IsScreenRect(310, 60, 20, 20));
    const auto corners = grandchild.GetWorldCorners();
    EXPECT_EQ(glm::vec2(corners[1]), glm::vec2(310, 80))
        << "corners run bottom-left, top-left, top-right, bottom-right";
    EXPECT_EQ(glm::vec2(corners[3]), glm::vec2(330, 60));
}

// A position set from outside is turned back into an offset from the anchor: (600, 300) - (500,
// 250) = (100, 50). When the parent shrinks to 500 × 500 the anchor moves to (250, 250), the pivot
// to (350, 300) and the corner to (325, 275).
TEST_F(RectLayoutTest, MovingThroughTheBaseTransformBecomesTheAnchoredPosition) {
    child.SetSizeDelta({100, 100});
    child.SetPosition({600, 300, 0});  // as a position tween does
    EXPECT_EQ(child.anchoredPosition(), glm::vec2(100, 50));
    child.SetSizeDelta({50, 50});
    EXPECT_THAT(child.ScreenRect(), IsScreenRect(575, 275, 50, 50)) << "later edits keep the moved position";
    parent.SetSizeDelta({500, 500});
    EXPECT_THAT(child.ScreenRect(), IsScreenRect(325, 275, 50, 50)) << "and it stays relative to the anchors";
}

TEST_F(RectLayoutTest, LayoutPassWritesThePositionTheBaseTransformReports) {
    // The canvas takes over this element's size, so the 1000 × 500 set by the fixture no longer
    // counts after the frame.
    Canvas& canvas = parent.gameObject().AddComponent<Canvas>();
    child.SetAnchors({0, 0}, {0, 0});
    child.SetAnchoredPosition({100, 100});
    ui.Step();
    // The canvas covers the 1080 × 1920 screen at scale 1, centred; children are placed in it.
    EXPECT_EQ(canvas.rectTransform()->rect().size(), glm::vec2(1080, 1920));
    EXPECT_EQ(glm::vec2(child.position()), glm::vec2(100, 100));
}

struct ScalerCase {
    glm::ivec2 screen;
    glm::vec2 reference;
    // Weighs the two screen ratios: 0 follows the width, 1 the height, and values between them
    // blend the logarithms of both.
    float match;
    float scale;
};

class CanvasScalerTest : public testing::TestWithParam<ScalerCase> {};

TEST_P(CanvasScalerTest, ScalesTheReferenceLayoutToTheScreen) {
    const ScalerCase& given = GetParam();
    UiTestWorld ui(given.screen);
    Canvas& canvas = engine::ui::MakeCanvas(ui.scene(), "Canvas", given.reference, given.match);
    // A bar across the top tenth of the reference layout, and a 200-unit square pinned to the centre.
    RectTransform& bar = CreateElement(ui.scene(), "Bar", canvas.rectTransform());
    bar.SetAnchors({0, 0.9f}, {1, 1});
    // A size delta of zero leaves the bar exactly as large as its anchored span, so it has to
    // follow the canvas at any scale.
    bar.SetSizeDelta({0, 0});
    RectTransform& square = CreateElement(ui.scene(), "Square", canvas.rectTransform());
    square.SetSizeDelta({200, 200});
    ui.Step();

    const auto screen = glm::vec2(given.screen);
    EXPECT_NEAR(canvas.scaleFactor(), given.scale, 1e-4f);
    EXPECT_THAT(canvas.rectTransform()->ScreenRect(), IsScreenRect(0, 0, screen.x, screen.y));
    EXPECT_THAT(bar.ScreenRect(), IsScreenRect(0, screen.y * 0.9f, screen.x, screen.y * 0.1f))
        << "stretch fills at any size";
    // The square has a fixed size in canvas units, so on the screen it grows with the scale: 200 ×
    // 0.5 = 100 pixels on the half-size screen.
    const float side = 200 * given.scale;
    EXPECT_THAT(square.ScreenRect(), IsScreenRect((screen.x - side) / 2, (screen.y - side) / 2, side, side));
}

// With match 0 the scale is screen width over reference width, 540 / 1080 = 0.5. In the last case
// both ratios are 4 / 3, so the blend cannot change the result.
INSTANTIATE_TEST_SUITE_P(
    ScreenSizes, CanvasScalerTest,
    testing::Values(
        ScalerCase{{1080, 1920}, {1080, 1920}, 0.5f, 1.0f},  // the reference screen itself
        ScalerCase{{540, 960}, {1080, 1920}, 0.0f, 0.5f},    // half size, matching width
        ScalerCase{{1440, 1920}, {1080, 1920}, 1.0f, 1.0f},  // a wider tablet, matching height
        ScalerCase{{1440, 1920}, {1080, 1920}, 0.0f, 1440.0f / 1080.0f},
        // Landscape layout on a portrait screen, halfway: 2^((log2(1080/1920) + log2(1920/1080)) / 2) = 1.
        ScalerCase{{1080, 1920}, {1920, 1080}, 0.5f, 1.0f},
        ScalerCase{{2560, 1440}, {1920, 1080}, 0.5f, 2560.0f / 1920.0f}));

// The ratios here are 2160 / 1080 = 2 and 1920 / 1920 = 1. Expand takes the smaller, so the whole
// layout fits; Shrink takes the larger, so no part of the screen is left over. A constant pixel
// size ignores the screen and returns the factor that was set.
TEST(CanvasScalerModes, ExpandFitsTheWholeLayoutAndShrinkCoversTheScreen) {
    CanvasScaler scaler;
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({2160, 1920}), 1.0f);
    scaler.SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Shrink);
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({2160, 1920}), 2.0f);
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(1.5f);
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({2160, 1920}), 1.5f);
}

TEST(CanvasFollowsScreen, AResizedScreenRelaysTheCanvasOnTheNextFrame) {
    UiTestWorld ui({1080, 1920});
    Canvas& canvas = engine::ui::MakeCanvas(ui.scene(), "Canvas", {1080, 1920}, 0.0f);
    RectTransform& corner = CreateElement(ui.scene(), "Corner", canvas.rectTransform());
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({100, 100});
    // Lays out once at scale 1 first, so the second frame has to replace a finished layout. At
    // scale 2 the corner is 200 pixels wide and starts at 2160 - 200 = 1960.
    ui.Step();
    ui.world().engine().screen().SetSize(2160, 3840);
    ui.Step();
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);
    EXPECT_THAT(corner.ScreenRect(), IsScreenRect(1960, 3640, 200, 200));
}

}  // namespace
