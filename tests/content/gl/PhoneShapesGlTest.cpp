/*
 * Runs the game scene at three landscape window sizes, each with a notch inset on the left, and
 * checks the layout once play has started. The fixture opens the window and sets the inset before
 * the scene loads; the test then clicks the start element, audits the laid-out frame and saves a
 * picture with the notch painted in.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/GameContent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "tests/content/gl/OpenGlScreenTest.h"
#include "tests/support/LayoutAudit.h"

namespace {

// A landscape phone: its size in pixels and the notch at its left edge, as the phone reports its safe area.
struct PhoneShape {
    const char* picture;
    int width;
    int height;
    float notch;
};

class PhoneShapesGlTest : public OpenGlScreenTest, public testing::WithParamInterface<PhoneShape> {
protected:
    PhoneShapesGlTest() : OpenGlScreenTest({.isDebugBuild = false}) {}

    void SetUp() override {
        const PhoneShape& shape = GetParam();
        OpenWindow("phone", {shape.width, shape.height});
        // A fatal assertion in OpenWindow returns only from OpenWindow, so without this check the
        // scene would load with no window or renderer.
        if (HasFatalFailure()) return;
        world.engine().screen().SetSafeAreaInsets({shape.notch, 0, 0, 0});
        content::RegisterGameContent(world.engine());
        world.engine().scenes().LoadScene(content::kGameSceneIndex);
        world.Step(10);
    }

    // The phone's notch drawn where it would hide the picture, over everything.
    void DrawNotch() {
        // The canvas takes the window's own pixel size as its reference, so the notch is sized in
        // pixels: 88 by about 346 at 1920x1080.
        const glm::vec2 screen(world.engine().screen().width(), world.engine().screen().height());
        engine::ui::Canvas& canvas =
            engine::ui::MakeCanvas(*world.engine().scenes().GetActiveScene(), "Notch", screen, 0.5f, 1000);
        engine::ui::Image& notch = engine::ui::MakeImage(
            canvas.transform(), "Notch", {0.0f, 0.0f, 0.0f, 1.0f}, {GetParam().notch, screen.y * 0.32f});
        auto& rect = static_cast<engine::ui::RectTransform&>(notch.transform());
        rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        rect.SetPivot({0.0f, 0.5f});
        notch.SetRaycastTarget(false);
    }
};

TEST_P(PhoneShapesGlTest, TheTownOnFootKeepsItsControlsClearOfTheNotch) {
    engine::Transform* start = world.FindInActiveScene("Tap To Start");
    ASSERT_NE(start, nullptr);
    world.ClickAt(static_cast<engine::ui::RectTransform*>(start)->ScreenRect().center());
    world.StepSeconds(1.0);
    for (const std::string& fault :
         testing_support::AuditLayout(world.engine().ui().frame(), world.engine().screen()))
        ADD_FAILURE() << fault;
    // Drawn only after the audit, so the black image is not among the elements audited.
    DrawNotch();
    EXPECT_TRUE(Screenshot(GetParam().picture));
}

INSTANTIATE_TEST_SUITE_P(Landscape, PhoneShapesGlTest,
                         testing::Values(PhoneShape{"phone-1920x1080.png", 1920, 1080, 88.0f},
                                         PhoneShape{"phone-2340x1080.png", 2340, 1080, 110.0f},
                                         PhoneShape{"phone-2400x1080.png", 2400, 1080, 120.0f}),
                         [](const testing::TestParamInfo<PhoneShape>& info) {
                             // Becomes the test's name suffix, such as 1920x1080, so two shapes of
                             // equal size would clash.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
