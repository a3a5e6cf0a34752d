/*
 * Checks ExtendedButton in a simulated world, both as a source of pointer events and as a tinter
 * of the graphics listed on it. The fixture lays out a fresh canvas and button for each test.
 * Touches pass through the engine's input and a frame step, so the event order is the one a real
 * finger would cause. The tint tests use no input: they fill the button's lists and stored
 * colours, then call SetInteractable and read the colours back.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "sdk/menus/widgets/ExtendedButton.h"
#include "tests/support/TestWorld.h"

using engine::ui::Image;
using engine::ui::PointerEventData;
using engine::ui::RectTransform;
using engine::ui::Text;
using testing::ElementsAre;
using VelmoraSDKSlim::ExtendedButton;

namespace {

constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// A 200 × 200 button in the middle of a portrait canvas drawn at scale 1, with an icon and a label to tint.
class ExtendedButtonTest : public testing::Test {
protected:
    ExtendedButtonTest() {
        world.engine().screen().SetSize(1080, 1920);
        engine::Transform& canvas =
            engine::ui::MakeCanvas(world.scene(), "Canvas", {1080, 1920}, 0.0f).transform();
        own = &engine::ui::MakeImage(canvas, "Button", glm::vec4(1.0f), {200.0f, 200.0f});
        button = &own->gameObject().AddComponent<ExtendedButton>();
        button->SetTargetGraphic(own);
        icon = &engine::ui::MakeImage(own->transform(), "Icon", {0.2f, 0.4f, 0.6f, 1.0f});
        label = &engine::ui::Label(own->transform(), "Label", "Play", 14, {1.0f, 0.8f, 0.6f, 0.5f});
        world.Step();
    }
    // The canvas is drawn at scale 1 on a screen 1080 wide, so the centre lies at x = 540, the
    // number in the expected event names.
    glm::vec2 Center() const {
        return static_cast<const RectTransform&>(own->transform()).ScreenRect().center();
    }
    // Reports use finger 0, so consecutive calls describe one finger. The frame step after the
    // report is what delivers the events, so a call without it would leave the lists unchanged.
    void Touch(const glm::vec2& at, bool down) {
        world.engine().input().ReportTouch(0, at, down);
        world.Step();
    }

    testing_support::TestWorld world;
    Image* own = nullptr;
    ExtendedButton* button = nullptr;
    Image* icon = nullptr;
    Text* label = nullptr;
};

TEST_F(ExtendedButtonTest, PointerEventsReachTheButtonsEventsInOrder) {
    std::vector<std::string> calls;
    auto watch = [&](ExtendedButton::PointerEvent& event, std::string name) {
        // The name is copied because the parameter dies when watch returns, while the listener
        // stays on the button. The list is held by reference and is local to the test, so these
        // events must not be raised after the test body ends.
        event.Add([&calls, name](const PointerEventData& data) {
            calls.push_back(name + "@" + std::to_string(static_cast<int>(data.position.x)));
        });
    };
    watch(button->OnDownEvent, "Down");
    watch(button->OnUpEvent, "Up");
    watch(button->OnBeginDragEvent, "BeginDrag");
    watch(button->OnDragEvent, "Drag");
    watch(button->OnEndDragEvent, "EndDrag");
    button->onDown.Add([&] { calls.push_back("onDown"); });
    button->onUp.Add([&] { calls.push_back("onUp"); });
    button->onClick.Add([&] { calls.push_back("click"); });

    const glm::vec2 center = Center();
    Touch(center, true);
    Touch(center, false);
    EXPECT_THAT(calls, ElementsAre("Down@540", "onDown", "Up@540", "onUp", "click"));

    // A drag that ends on the button still clicks it.
    calls.clear();
    Touch(center, true);
    // Moving by 60 gives x = 600, still on the button, which reaches 100 to each side of its
    // centre. This one move raises both BeginDrag and Drag, and EndDrag arrives only after the
    // click.
    Touch(center + glm::vec2(60.0f, 0.0f), true);
    Touch(center + glm::vec2(60.0f, 0.0f), false);
    EXPECT_THAT(calls, ElementsAre("Down@540", "onDown", "BeginDrag@600", "Drag@600", "Up@600", "onUp",
                                   "click", "EndDrag@600"));
}

TEST_F(ExtendedButtonTest, NotInteractableTintsTheListedGraphicsAndInteractableRestoresThemExactly) {
    const glm::vec4 iconColor = icon->color();
    const glm::vec4 labelColor = label->color();
    button->m_OriginalImage = own;
    button->m_Images = {own, icon};
    button->m_Texts = {label};
    button->StoreOriginalColors();
    own->SetColor({0.9f, 0.9f, 0.9f, 1.0f});
    engine::ui::ColorBlock colors = button->colors();
    colors.disabledColor = kGrey;
    button->SetColors(colors);

    button->SetInteractable(false);
    EXPECT_FALSE(button->interactable());
    // Each channel is the stored colour times the disabled colour: 0.2, 0.4 and 0.6 times 0.5 give
    // 0.1, 0.2 and 0.3. The grey has alpha 1, so the label keeps its alpha of 0.5.
    EXPECT_EQ(icon->color(), glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(label->color(), glm::vec4(0.5f, 0.4f, 0.3f, 0.5f));
    EXPECT_EQ(own->color(), glm::vec4(0.9f, 0.9f, 0.9f, 1.0f))
        << "the button's own image is left to its states";

    // Overwriting the icon with zeros destroys the tinted colour, so dividing the tint out again
    // could not pass the check below.
    icon->SetColor(glm::vec4(0.0f));
    button->SetInteractable(true);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(icon->color(), iconColor) << "the stored colour comes back, not the current one untinted";
    EXPECT_EQ(label->color(), labelColor);
}

TEST_F(ExtendedButtonTest, AGraphicWithoutAStoredColourIsLeftAloneAndReported) {
    button->m_Images = {icon};
    button->m_Texts = {label};
    // The text has a stored colour and the image has none, so one call covers both outcomes. White
    // times the disabled colour is the disabled colour itself.
    button->m_TextsOriginalColors = {glm::vec4(1.0f)};
    const glm::vec4 iconColor = icon->color();

    button->SetInteractable(false);
    EXPECT_EQ(icon->color(), iconColor);
    EXPECT_EQ(label->color(), button->colors().disabledColor);
    EXPECT_TRUE(world.logs().Contains("1 images but 0 stored colours"));
}

}  // namespace
