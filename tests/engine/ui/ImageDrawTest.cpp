/*
 * Checks what image elements put into the UI draw list: positions, texture coordinates, colours,
 * textures and quad counts, for plain, filled, sliced, aspect-fitted and raw images. The fixture
 * builds one canvas holding one image; a test changes that image's settings, then Draw() runs a
 * frame and hands back the list to be measured. Two kinds of helper reduce a list to its covered
 * area or its bounding corners, so a shape can be checked without fixing how it is cut into
 * triangles. Positions are in screen pixels with y pointing up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiBuilders.h"
#include "tests/engine/ui/UiTestWorld.h"

using engine::UiDrawList;
using engine::ui::Canvas;
using engine::ui::FillMethod;
using engine::ui::Image;
using engine::ui::Origin360;
using engine::ui::OriginHorizontal;
using engine::ui::OriginVertical;
using engine::ui::RectTransform;
using engine::ui::Sprite;
using testing_support::UiTestWorld;

namespace {

// The area the draw list covers, summed over its triangles.
float CoveredArea(const UiDrawList& list) {
    // Half the absolute cross product of two edges is a triangle's area whichever way it winds.
    // Overlapping triangles are counted twice, so the sum is the visible area only while the
    // pieces do not overlap.
    float area = 0.0f;
    // Adding 2 to i, rather than subtracting from the unsigned size, keeps an empty list from
    // wrapping round to a huge bound.
    for (std::size_t i = 0; i + 2 < list.indices().size(); i += 3) {
        const glm::vec2 a = list.vertices()[list.indices()[i]].position;
        const glm::vec2 b = list.vertices()[list.indices()[i + 1]].position;
        const glm::vec2 c = list.vertices()[list.indices()[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

glm::vec2 LowestCorner(const UiDrawList& list) {
    // Starts far above the coordinates used here so the first vertex replaces it. An empty list
    // gives back (1e9, 1e9), which fails a comparison with a real corner.
    glm::vec2 low(1e9f);
    for (const auto& vertex : list.vertices())
        low = glm::min(low, vertex.position);
    return low;
}

glm::vec2 HighestCorner(const UiDrawList& list) {
    glm::vec2 high(-1e9f);
    for (const auto& vertex : list.vertices())
        high = glm::max(high, vertex.position);
    return high;
}

// One 200 × 100 image whose bottom-left corner is at (100, 100) on a 1080 × 1920 canvas at scale 1.
class ImageDrawTest : public testing::Test {
protected:
    // Members are built in declaration order, and canvas and image are made in this world's scene,
    // so it has to stay first.
    UiTestWorld ui;
    Canvas& canvas = engine::ui::MakeCanvas(ui.scene(), "Canvas", {1080, 1920}, 0.0f);
    Image& image = engine::ui::MakeImage(*canvas.rectTransform(), "Image", glm::vec4(1, 0, 0, 1), {200, 100});
    engine::Texture texture{"Sprite", 30, 30};

    ImageDrawTest() {
        auto& rect = static_cast<RectTransform&>(image.transform());
        // With anchors and pivot at zero the anchored position is the bottom-left corner itself,
        // so the rectangle runs from (100, 100) to (300, 200).
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({100, 100});
    }
    // Runs one frame so that changed settings reach the draw list. The result refers to the UI's
    // own list, not a copy, so read it before calling Draw() again.
    const UiDrawList& Draw() {
        ui.Step();
        return ui.ui().drawList();
    }
};

TEST_F(ImageDrawTest, PlainImageIsOneQuadOfItsColourOverItsRectangle) {
    const UiDrawList& list = Draw();
    // A fatal check, because the lines below index into the list.
    ASSERT_EQ(list.vertices().size(), 4u);
    EXPECT_EQ(LowestCorner(list), glm::vec2(100, 100));
    EXPECT_EQ(HighestCorner(list), glm::vec2(300, 200));
    EXPECT_EQ(list.vertices()[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(list.commands().at(0).texture, &ui.ui().atlas().texture())
        << "plain colour samples the atlas's white";
}

struct BarFill {
    FillMethod method;
    // Held as an int because horizontal and vertical fills name their origins with different
    // enums, while SetFillOrigin takes a plain number.
    int origin;
    float amount;
    glm::vec2 low;
    glm::vec2 high;
};

class BarFillTest : public ImageDrawTest, public testing::WithParamInterface<BarFill> {};

// A bar fill stays a single quad: the rectangle is shortened from the side opposite the origin,
// and low and high are the corners of what remains.
TEST_P(BarFillTest, ShowsTheFilledPartFromTheOrigin) {
    image.SetSprite(Sprite::Whole(texture));
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(GetParam().method);
    image.SetFillOrigin(GetParam().origin);
    image.SetFillAmount(GetParam().amount);
    const UiDrawList& list = Draw();
    ASSERT_EQ(list.vertices().size(), 4u);
    EXPECT_EQ(LowestCorner(list), GetParam().low);
    EXPECT_EQ(HighestCorner(list), GetParam().high);
    // The texture is cut where the rectangle is, so the picture does not squash.
    const glm::vec2 uvLow = list.vertices()[0].uv;
    const glm::vec2 uvHigh = list.vertices()[2].uv;
    // Vertices 0 and 2 are opposite corners, so this product is the share of the texture shown. A
    // horizontal fill of 0.25 spans 0.25 in u and 1 in v, which gives 0.25.
    EXPECT_FLOAT_EQ((uvHigh - uvLow).x * (uvHigh - uvLow).y, GetParam().amount);
}

// The image is 200 wide, so a horizontal quarter is 50 units: x from 100 to 150 from the left, or
// 250 to 300 from the right. Half of its height of 100 is 50, which puts the vertical cut at y =
// 150.
INSTANTIATE_TEST_SUITE_P(
    Fills, BarFillTest,
    testing::Values(
        BarFill{FillMethod::Horizontal, int(OriginHorizontal::Left), 0.25f, {100, 100}, {150, 200}},
        BarFill{FillMethod::Horizontal, int(OriginHorizontal::Right), 0.25f, {250, 100}, {300, 200}},
        BarFill{FillMethod::Vertical, int(OriginVertical::Bottom), 0.5f, {100, 100}, {300, 150}},
        BarFill{FillMethod::Vertical, int(OriginVertical::Top), 0.5f, {100, 150}, {300, 200}}));

// Amounts are clamped when they are set, so -0.5 reads back as 0 and 3 as 1. At 0 the image emits
// no vertices at all, rather than a quad without area.
TEST_F(ImageDrawTest, EmptyFillDrawsNothingAndAmountsAreClamped) {
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(-0.5f);
    EXPECT_EQ(image.fillAmount(), 0.0f);
    EXPECT_TRUE(Draw().vertices().empty());
    image.SetFillAmount(3.0f);
    EXPECT_EQ(image.fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(CoveredArea(Draw()), 200 * 100);
}

TEST_F(ImageDrawTest, RadialFillSweepsFromItsOriginInTheChosenDirection) {
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillOrigin(int(Origin360::Top));
    const float whole = 200 * 100;

    // A quarter clockwise from the top is the top-right quarter.
    image.SetFillAmount(0.25f);
    const UiDrawList& quarter = Draw();
    // The wedge turns about the rectangle's centre, (200, 150). A quarter of 200 × 100 is 5000,
    // and the tolerance leaves room for rounding in the cut points.
    EXPECT_NEAR(CoveredArea(quarter), whole / 4, 0.5f);
    EXPECT_EQ(LowestCorner(quarter), glm::vec2(200, 150));
    EXPECT_EQ(HighestCorner(quarter), glm::vec2(300, 200));

    // Counter-clockwise it is the top-left quarter.
    image.SetFillClockwise(false);
    // This frame rebuilds the list that quarter refers to as well, which is why the checks on
    // quarter come first.
    const UiDrawList& mirrored = Draw();
    EXPECT_EQ(LowestCorner(mirrored), glm::vec2(100, 150));
    EXPECT_EQ(HighestCorner(mirrored), glm::vec2(200, 200));

    // At multiples of an eighth the wedge ends in a corner of the rectangle, so its area is that fraction.
    for (float amount : {0.125f, 0.625f, 0.875f}) {
        // The sweep is measured in the rectangle's own proportions, not in true degrees. An eighth
        // ends in a corner and covers 100 × 50 / 2 = 2500, which is 20000 × 0.125; a true 45
        // degree ray would meet the top edge after 50 units and cover only 1250.
        image.SetFillAmount(amount);
        EXPECT_NEAR(CoveredArea(Draw()), whole * amount, 0.5f) << amount;
    }
}

// Clockwise is as on a clock face, so from the bottom the sweep goes to the left first and a
// quarter fills the bottom-left part. The direction is not set here, so this also relies on
// clockwise being the default.
TEST_F(ImageDrawTest, RadialFillFromTheBottomReachesTheLeftEdgeFirstWhenClockwise) {
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillOrigin(int(Origin360::Bottom));
    image.SetFillAmount(0.25f);
    const UiDrawList& list = Draw();
    EXPECT_EQ(LowestCorner(list), glm::vec2(100, 100));
    EXPECT_EQ(HighestCorner(list), glm::vec2(200, 150));
}

TEST_F(ImageDrawTest, SlicedImageKeepsItsBordersAndStretchesTheMiddle) {
    image.SetSprite(Sprite::Whole(texture, {10, 10, 10, 10}));
    image.SetType(Image::Type::Sliced);
    const UiDrawList& list = Draw();
    ASSERT_EQ(list.vertices().size(), 9u * 4u);
    // The bottom-left corner piece: 10 × 10 units showing the sprite's first 10 × 10 pixels.
    EXPECT_EQ(list.vertices()[0].position, glm::vec2(100, 100));
    EXPECT_EQ(list.vertices()[2].position, glm::vec2(110, 110));
    EXPECT_FLOAT_EQ(list.vertices()[2].uv.x, 10.0f / 30.0f);
    // The centre piece spans what the borders leave.
    const std::size_t centre = 4 * 4;
    EXPECT_EQ(list.vertices()[centre].position, glm::vec2(110, 110));
    EXPECT_EQ(list.vertices()[centre + 2].position, glm::vec2(290, 190));
    EXPECT_FLOAT_EQ(CoveredArea(list), 200 * 100);

    image.SetFillCenter(false);
    // Without its centre only the frame is left: 20000 - 180 × 80 = 5600.
    EXPECT_FLOAT_EQ(CoveredArea(Draw()), 200 * 100 - 180 * 80);
}

// Borders of 150 + 150 need 300 units where there are 200, so both are scaled by 200 / 300 to 100.
// The top and bottom borders are zero, so those rows have no height and give no pieces either.
TEST_F(ImageDrawTest, SlicedBordersTooWideForTheRectangleShrinkTogether) {
    image.SetSprite(Sprite::Whole(texture, {150, 0, 150, 0}));
    image.SetType(Image::Type::Sliced);
    const UiDrawList& list = Draw();
    // Two halves of 100 units meet in the middle; the empty centre column is left out.
    ASSERT_EQ(list.vertices().size(), 2u * 4u);
    EXPECT_EQ(list.vertices()[2].position, glm::vec2(200, 200));
}

TEST_F(ImageDrawTest, PreserveAspectFitsTheSpriteAroundThePivot) {
    image.SetSprite(Sprite::Whole(texture));  // square
    image.SetPreserveAspect(true);
    auto& rect = static_cast<RectTransform&>(image.transform());
    // Pivot and position change together so that the rectangle stays where it was, (200 - 100, 150
    // - 50) = (100, 100). A square in 200 × 100 is 100 × 100, and around this pivot it spans x 150
    // to 250.
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({200, 150});
    const UiDrawList& list = Draw();
    EXPECT_EQ(LowestCorner(list), glm::vec2(150, 100));
    EXPECT_EQ(HighestCorner(list), glm::vec2(250, 200));
}

// The colour's own alpha is multiplied by the groups above it: 0.8 × 0.5 × 0.5 = 0.2. Once the
// inner group ignores its parents only its own 0.5 counts, which gives 0.4.
TEST_F(ImageDrawTest, CanvasGroupAlphaMultipliesDownTheTreeUnlessAGroupIgnoresItsParents) {
    auto& outer = canvas.gameObject().AddComponent<engine::ui::CanvasGroup>();
    outer.SetAlpha(0.5f);
    auto& inner = image.gameObject().AddComponent<engine::ui::CanvasGroup>();
    inner.SetAlpha(0.5f);
    image.SetColor({1, 1, 1, 0.8f});
    EXPECT_FLOAT_EQ(Draw().vertices()[0].color.a, 0.8f * 0.25f);
    inner.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(Draw().vertices()[0].color.a, 0.8f * 0.5f);
    outer.SetAlpha(0.0f);
    // The inner group has to listen to its parents again, or the outer alpha of 0 would not reach
    // the image.
    inner.SetIgnoreParentGroups(false);
    EXPECT_TRUE(Draw().vertices().empty()) << "fully transparent quads are not drawn";
}

TEST_F(ImageDrawTest, RawImageDrawsItsTextureWithItsUvRect) {
    engine::Texture target("Camera Target", 64, 64);
    target.SetRenderTarget(true);
    auto& raw = engine::ui::MakeRawImage(*canvas.rectTransform(), "Feed", &target, {64, 64});
    // The rectangle is x, y, width, height in texture coordinates: the right half, from (0.5, 0)
    // to (1, 1).
    raw.SetUvRect({0.5f, 0.0f, 0.5f, 1.0f});
    // Leaves the raw image as the only thing drawn, so the single command and vertices 0 and 2 are
    // known to be its own.
    image.SetEnabled(false);
    const UiDrawList& list = Draw();
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(list.commands()[0].texture, &target);
    EXPECT_EQ(list.vertices()[0].uv, glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(list.vertices()[2].uv, glm::vec2(1.0f, 1.0f));
}

}  // namespace
