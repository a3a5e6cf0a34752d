/*
 * Checks what the interface hands to the renderer: the tests build small canvases, run frames and
 * inspect the vertices, colours, textures, clip rectangles and draw commands that come out.
 * Nothing reaches the draw list until a frame has run, so a test changes the tree or reports input
 * first and steps afterwards. A visible image or glyph is one quad of four vertices, which lets
 * the vertex count tell what was drawn and the vertex order tell what lies on top. The later tests
 * also send pointers, to check masks, sliders and toggles where drawing and input must agree.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilders.h"
#include "tests/engine/ui/UiTestWorld.h"

using engine::UiDrawList;
using engine::ui::Button;
using engine::ui::Canvas;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Sprite;
using testing_support::UiTestWorld;

namespace {

class DrawListTest : public testing::Test {
protected:
    // Must stay declared before canvas, whose initializer takes the scene from it.
    UiTestWorld ui;
    Canvas& canvas = engine::ui::MakeCanvas(ui.scene(), "Canvas", {1080, 1920}, 0.0f);

    // Runs one more frame on every call, so a test that compares several facts about the same
    // frame keeps the returned reference instead of calling again.
    const UiDrawList& Draw() {
        ui.Step();
        return ui.ui().drawList();
    }
    // Puts both anchors on the parent's bottom-left corner, so the position counts from there
    // whatever anchors the builder chose. The component must sit on a RectTransform, because the
    // cast is unchecked.
    static RectTransform& At(engine::Component& component, glm::vec2 center) {
        auto& rect = static_cast<RectTransform&>(component.transform());
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetAnchoredPosition(center);
        return rect;
    }
};

TEST_F(DrawListTest, AScreenOfPanelsTextsAndButtonsBatchesIntoOneDraw) {
    RectTransform& screen = engine::ui::Panel(*canvas.rectTransform(), "Screen_Shop");
    screen.gameObject().AddComponent<Image>().SetColor({0, 0, 0, 0.6f});
    // Ten rows keep the index to one digit, so every name has five visible glyphs. The total is 4
    // * (1 + 10 + 10 + 50 + 40) = 444 vertices.
    for (int row = 0; row < 10; ++row) {
        const std::string index = std::to_string(row);
        At(engine::ui::MakeImage(screen, "Row" + index, {0.2f, 0.2f, 0.2f, 1}, {900, 120}),
           {540, 200 + 150 * row});
        At(engine::ui::Label(screen, "Name" + index, "Item " + index, 40), {300, 200 + 150 * row});
        At(engine::ui::MakeButton(screen, "Sell" + index, "SELL"), {850, 200 + 150 * row});
    }
    const UiDrawList& list = Draw();
    ASSERT_EQ(list.commands().size(), 1u) << "flat colour and glyphs share the atlas texture";
    EXPECT_EQ(list.commands()[0].texture, &ui.ui().atlas().texture());
    EXPECT_EQ(list.commands()[0].indexCount, list.indices().size());
    // 1 backdrop, 10 rows, 10 buttons, and the glyphs: "Item n" has 5, "SELL" 4.
    EXPECT_EQ(list.vertices().size(), 4u * (1 + 10 + 10 + 10 * 5 + 10 * 4));
}

TEST_F(DrawListTest, PaintersOrderIsKeptAndATextureChangeStartsANewDraw) {
    engine::Texture icons("Icons", 64, 64);
    Image& first = engine::ui::MakeImage(*canvas.rectTransform(), "First");
    Image& icon = engine::ui::MakeImage(*canvas.rectTransform(), "Icon");
    // This sprite samples its own texture, so it cannot join the flat images' draw. "Last" cannot
    // go back into the draw of "First" either, since it must be painted over the icon; hence three
    // commands.
    icon.SetSprite(Sprite::Whole(icons));
    engine::ui::MakeImage(*canvas.rectTransform(), "Last", {0, 1, 0, 1});
    first.SetColor({1, 0, 0, 1});
    const UiDrawList& list = Draw();
    ASSERT_EQ(list.commands().size(), 3u);
    EXPECT_EQ(list.commands()[1].texture, &icons);
    EXPECT_EQ(list.vertices().front().color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(list.vertices().back().color, glm::vec4(0, 1, 0, 1));
}

TEST_F(DrawListTest, CanvasesDrawInSortingOrderAndSwitchedOffPartsDrawNothing) {
    // Order 3 puts this canvas after "Back", which gets 0, although it was created first.
    canvas.SetSortingOrder(3);
    engine::ui::MakeImage(*canvas.rectTransform(), "Front", {1, 0, 0, 1});
    Canvas& back = engine::ui::MakeCanvas(ui.scene(), "Back", {1080, 1920}, 0.0f, 0);
    engine::ui::MakeImage(*back.rectTransform(), "Behind", {0, 0, 1, 1});
    RectTransform& popup = engine::ui::Panel(*back.rectTransform(), "Popup");
    Canvas& nested = popup.gameObject().AddComponent<Canvas>();
    engine::ui::MakeImage(popup, "InPopup", {0, 1, 0, 1});

    // Three images give 12 vertices: 0 to 3 are "Behind", 4 to 7 "InPopup" and 8 to 11 "Front".
    const UiDrawList& all = Draw();
    ASSERT_EQ(all.vertices().size(), 12u);
    EXPECT_EQ(all.vertices().front().color, glm::vec4(0, 0, 1, 1)) << "the lower canvas first";
    EXPECT_EQ(all.vertices()[4].color, glm::vec4(0, 1, 0, 1)) << "a nested canvas draws in its place";
    EXPECT_EQ(all.vertices().back().color, glm::vec4(1, 0, 0, 1));

    // The switches add up: each step leaves the earlier parts off and takes away one more quad, 12
    // to 8 to 4 to none.
    nested.SetEnabled(false);
    EXPECT_EQ(Draw().vertices().size(), 8u);
    back.gameObject().SetActive(false);
    EXPECT_EQ(Draw().vertices().size(), 4u);
    canvas.SetEnabled(false);
    EXPECT_TRUE(Draw().vertices().empty());
}

TEST_F(DrawListTest, AButtonShowsItsStateThroughItsImageTint) {
    Button& button = engine::ui::MakeButton(*canvas.rectTransform(), "Button", "OK", {200, 200});
    At(button, {300, 300});
    // Each call runs a frame of its own. The button's image is drawn before its label, so the
    // first vertex carries the image's tint.
    auto tintOfButton = [&] { return Draw().vertices().front().color; };
    EXPECT_EQ(tintOfButton(), button.colors().normalColor);

    ui.input().ReportTouch(0, {300, 300}, true);
    ui.Step(10);  // longer than the fade
    EXPECT_EQ(tintOfButton(), button.colors().pressedColor);
    // The release leads to the selected colour, not the normal one, because the press made the
    // button the selected object.
    ui.input().ReportTouch(0, {300, 300}, false);
    ui.Step(10);
    EXPECT_EQ(tintOfButton(), button.colors().selectedColor);

    button.SetInteractable(false);
    ui.Step();
    // Sampled two frames into the fade: the Step above and the one inside tintOfButton.
    const glm::vec4 midway = tintOfButton();
    EXPECT_NE(midway, button.colors().disabledColor) << "the change fades";
    ui.Step(10);
    EXPECT_EQ(tintOfButton(), button.colors().disabledColor);
}

TEST(DrawListScaleTest, TextDrawsOneQuadPerVisibleGlyphSharpAtTheScreensScale) {
    // The screen is twice the canvas's reference size in both directions, so one canvas unit
    // covers two pixels.
    UiTestWorld large({2160, 3840});
    Canvas& doubled = engine::ui::MakeCanvas(large.scene(), "Canvas", {1080, 1920}, 0.0f);
    engine::ui::Text& title =
        engine::ui::Label(*doubled.rectTransform(), "Title", "Lockup !", 40, {1, 1, 0, 1});
    large.Step();
    const UiDrawList& list = large.ui().drawList();
    // Eight characters, one of them a space, leave 7 quads or 28 vertices.
    ASSERT_EQ(list.vertices().size(), 7u * 4u) << "spaces draw nothing";
    EXPECT_EQ(list.vertices()[0].color, glm::vec4(1, 1, 0, 1));
    // One atlas texel per screen pixel: the glyph quad is as tall on screen as the glyph is in the atlas.
    const auto& atlas = large.ui().atlas().texture();
    // Vertices 0 and 2 are opposite corners of the first glyph's quad, so their differences give
    // its full height, in pixels here and as a share of the atlas below.
    const float screenHeight = list.vertices()[2].position.y - list.vertices()[0].position.y;
    const float texelHeight = (list.vertices()[2].uv.y - list.vertices()[0].uv.y) * float(atlas.height());
    EXPECT_NEAR(screenHeight, texelHeight, 0.01f);
    EXPECT_GT(texelHeight, 40.0f) << "an 'L' at 40 units is rasterized at 80 pixels on a doubled canvas";
    // The text sits centred in its rectangle.
    const engine::ui::Rect box = static_cast<RectTransform&>(title.transform()).ScreenRect();
    const float left = list.vertices().front().position.x;
    // With 28 vertices this is index 25, the second corner of the last quad, which lies on its
    // right side.
    const float right = list.vertices()[list.vertices().size() - 3].position.x;
    EXPECT_NEAR((left + right) / 2, box.center().x, 10.0f);
}

TEST_F(DrawListTest, ChangedTextIsLaidOutAgainAndBoldUsesTheBoldFace) {
    engine::ui::Text& label = engine::ui::Label(*canvas.rectTransform(), "Coins", "100", 30);
    EXPECT_EQ(Draw().vertices().size(), 12u);
    label.SetText("2500");
    EXPECT_EQ(Draw().vertices().size(), 16u);
    label.SetText("<b>2</b>500");
    // The tags must not become glyphs: after this frame the layout holds four, with the bold "2"
    // first and a plain "5" second.
    Draw();
    const auto& glyphs = label.layout().glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_NE(glyphs[0].font, glyphs[1].font);
}

TEST_F(DrawListTest, AMaskClipsItsContentForDrawingAndForPointers) {
    RectTransform& viewport = engine::ui::Panel(*canvas.rectTransform(), "Viewport");
    // Anchors and pivot at zero with a size of 400 make the viewport span 0 to 400 on both axes,
    // which is the clip rectangle expected below.
    viewport.SetAnchors({0, 0}, {0, 0});
    viewport.SetPivot({0, 0});
    viewport.SetSizeDelta({400, 400});
    viewport.gameObject().AddComponent<engine::ui::RectMask2D>();
    int clicks = 0;
    Button& item = engine::ui::MakeButton(viewport, "Item", "Far", {200, 200});
    At(item, {400, 200});  // x 300 .. 500: half outside the viewport
    item.onClick.Add([&] { ++clicks; });

    const UiDrawList& list = Draw();
    ASSERT_FALSE(list.commands().empty());
    for (const auto& command : list.commands())
        EXPECT_EQ(command.clipRect, glm::vec4(0, 0, 400, 400));
    // x 450 is on the button but past the mask's edge at 400, while 350 is inside both.
    ui.Tap({450, 200});
    EXPECT_EQ(clicks, 0) << "outside the mask";
    ui.Tap({350, 200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(DrawListTest, SliderDragMovesItsValueFillAndHandle) {
    engine::ui::Slider& slider = engine::ui::MakeSlider(*canvas.rectTransform(), "Volume", {420, 40});
    At(slider, {540, 500});  // spans x 330 .. 750; the handle moves over 340 .. 740
    slider.SetMaxValue(10);
    // The handler is added after the range is set, so the list starts with what the swipe causes.
    std::vector<float> changes;
    slider.onValueChanged.Add([&](float value) { changes.push_back(value); });
    ui.Step();

    // The value follows the handle's 400 pixel range: (540 - 340) / 400 * 10 = 5, and 640 gives
    // 7.5. 900 lies beyond 740 and stops at 10.
    ui.Swipe({{540, 500}, {640, 500}, {900, 500}});
    EXPECT_THAT(changes, testing::ElementsAre(5.0f, 7.5f, 10.0f))
        << "a press jumps, a drag follows, past the end clamps";
    // The fill grows by its upper anchor, which reaches 1 at the maximum value.
    const RectTransform& fill = *slider.fillRect();
    EXPECT_EQ(fill.anchorMax(), glm::vec2(1, 1));
    slider.SetWholeNumbers(true);
    // 2.4 is rounded to 2, which is 0.2 of the range, so the handle's centre lands at 340 + 80 =
    // 420.
    slider.SetValue(2.4f);
    EXPECT_EQ(slider.value(), 2.0f);
    EXPECT_FLOAT_EQ(slider.handleRect()->anchorMin().x, 0.2f);
    ui.Step();
    EXPECT_NEAR(static_cast<const RectTransform&>(*slider.handleRect()).ScreenRect().center().x,
                340 + 0.2f * 400, 0.01f);

    slider.SetInteractable(false);
    changes.clear();
    // On a working slider this point would give 9, so an empty list shows that the press was
    // ignored.
    ui.Tap({700, 500});
    EXPECT_TRUE(changes.empty());
}

TEST_F(DrawListTest, ToggleFlipsOnClickAndFadesItsCheckmark) {
    engine::ui::Toggle& toggle = engine::ui::MakeToggle(*canvas.rectTransform(), "Music", "Music", {200, 40});
    At(toggle, {300, 300});
    std::vector<bool> changes;
    toggle.onValueChanged.Add([&](bool on) { changes.push_back(on); });
    ui.Step();
    ui.Tap(UiTestWorld::CenterOf(toggle.graphic()->transform()));
    // The toggle starts switched on, so the first click turns it off.
    EXPECT_FALSE(toggle.isOn());
    ui.Step(10);
    // The checkmark is hidden through the alpha of its tint, which needs the frames above to reach
    // zero.
    EXPECT_EQ(toggle.graphic()->CurrentTint().a, 0.0f);
    // Changes the state silently, so the list still holds just the click's false.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_THAT(changes, testing::ElementsAre(false));
}

}  // namespace
