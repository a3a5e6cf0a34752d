/*
 * Checks the sliding switch and the pair of images on its knob. A tap or a call to Set changes the
 * state, which is then seen in three places: the callback, the images, which switch at once, and
 * the knob, which jumps on Set but slides over several frames after a tap. The tests therefore
 * step the world by chosen times to look at the knob before and after its slide ends. ImageToggle
 * is also tested alone, without a switch around it.
 */
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "sdk/menus/widgets/ImageToggle.h"
#include "sdk/menus/widgets/ToggleButton.h"
#include "tests/support/TestWorld.h"

using engine::ui::RectTransform;
using testing::ElementsAre;
using testing::IsEmpty;
using VelmoraSDKSlim::ImageToggle;
using VelmoraSDKSlim::UI::ToggleButton;

namespace {

constexpr glm::vec3 kOff{-50.0f, 0.0f, 0.0f};
constexpr glm::vec3 kOn{50.0f, 0.0f, 0.0f};

// A switch laid out as the scenes have it: a button, a title, a knob with its two images and the two knob
// positions, bound by name.
class ToggleButtonTest : public testing::Test {
protected:
    ToggleButtonTest() {
        // The scope lasts until the constructor returns, so the components are held back from
        // their creation step until the images and the named parts are in place.
        engine::DeferredCreationScope creation(world.engine().world());
        engine::Transform& canvas =
            engine::ui::MakeCanvas(world.scene(), "Canvas", {1080, 1920}, 0.0f).transform();
        RectTransform& root = engine::ui::Panel(canvas, "MusicToggle");
        button = &engine::ui::MakeButton(root, "Button", "");
        title = &engine::ui::Label(root, "Title", "");
        engine::ui::CreateElement(world.scene(), "offPosition", &root).SetAnchoredPosition3D(kOff);
        engine::ui::CreateElement(world.scene(), "onPosition", &root).SetAnchoredPosition3D(kOn);
        RectTransform& knob = engine::ui::CreateElement(world.scene(), "Knob", &root);
        images = &knob.gameObject().AddComponent<ImageToggle>();
        images->OnImage = &engine::ui::MakeImage(knob, "On");
        images->OffImage = &engine::ui::MakeImage(knob, "Off");
        toggle = &root.gameObject().AddComponent<ToggleButton>();
        // The parts are looked up by name, so this has to come after the children are created and
        // named.
        toggle->SetRefs();
    }

    // The knob and the two position markers share one parent, so its local position can be
    // compared directly with kOff and kOn.
    glm::vec3 Knob() const { return images->transform().localPosition(); }
    bool ShowsOn() const {
        return images->OnImage->gameObject().activeSelf() && !images->OffImage->gameObject().activeSelf();
    }

    testing_support::TestWorld world;
    engine::ui::Button* button = nullptr;
    engine::ui::Text* title = nullptr;
    ImageToggle* images = nullptr;
    ToggleButton* toggle = nullptr;
};

TEST_F(ToggleButtonTest, SetReportsToThePreviousCallbackAndTheNextTapToTheNewOne) {
    std::vector<bool> previous, next;
    toggle->Set("Sound", false, [&](bool on) { previous.push_back(on); });

    // The second Set reports its new state to the callback it replaces. The new callback hears
    // nothing until the tap, which is why one list gets true and the other stays empty.
    toggle->Set("Music", true, [&](bool on) { next.push_back(on); });
    EXPECT_THAT(previous, ElementsAre(true));
    EXPECT_THAT(next, IsEmpty());
    EXPECT_EQ(title->text(), "Music");
    // No frame has been stepped since Set, so the knob must have been placed directly and not by a
    // slide.
    EXPECT_EQ(Knob(), kOn);
    EXPECT_TRUE(ShowsOn());

    button->Press();
    EXPECT_THAT(next, ElementsAre(false));
    EXPECT_THAT(previous, ElementsAre(true));
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(ShowsOn()) << "the images switch at once";
    world.StepSeconds(0.1);
    EXPECT_LT(Knob().x, kOn.x);
    EXPECT_GT(Knob().x, kOff.x) << "the knob slides";
    // With the earlier 0.1 this makes 0.26 seconds since the tap, by which time the knob must rest
    // exactly on the off position and not merely near it.
    world.StepSeconds(0.16);
    EXPECT_EQ(Knob(), kOff);
}

TEST_F(ToggleButtonTest, ATapDuringASlideTurnsTheKnobBack) {
    // Set is not called here, so the switch starts off and has no callback from the test. Two taps
    // bring it back to off, and the second slide has to start from wherever the first one left the
    // knob.
    button->Press();
    world.StepSeconds(0.1);
    button->Press();
    world.StepSeconds(0.3);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(Knob(), kOff);
}

TEST_F(ToggleButtonTest, EnablingRedrawsTheStateAndBindsTheTapOnce) {
    std::vector<bool> reported;
    toggle->Set("Music", true, [&](bool on) { reported.push_back(on); });
    reported.clear();

    toggle->SetEnabled(false);
    button->Press();
    EXPECT_THAT(reported, IsEmpty()) << "a disabled switch takes no taps";
    // The knob and images are put out of step with the state, which is still on, so the checks
    // after enabling can pass only if the switch redraws itself.
    images->transform().SetLocalPosition(glm::vec3(0.0f));
    images->Set(false);

    toggle->SetEnabled(true);
    // Enabling reports the current state once, even though it did not change.
    EXPECT_THAT(reported, ElementsAre(true));
    EXPECT_EQ(Knob(), kOn);
    EXPECT_TRUE(ShowsOn());

    button->Press();
    // A listener bound a second time on enabling would flip the state twice for one tap and report
    // two more values instead of the single false.
    EXPECT_THAT(reported, ElementsAre(true, false));
}

TEST(ImageToggleTest, ShowsExactlyOneImageAndTogglesBetweenThem) {
    testing_support::TestWorld world;
    engine::Transform& canvas =
        engine::ui::MakeCanvas(world.scene(), "Canvas", {1080, 1920}, 0.0f).transform();
    auto& toggle = canvas.gameObject().AddComponent<ImageToggle>();
    toggle.OnImage = &engine::ui::MakeImage(canvas, "On");
    toggle.OffImage = &engine::ui::MakeImage(canvas, "Off");
    // The list goes through both directions of change and ends on true, so the Toggle call after
    // the loop has to turn the switch off.
    for (const bool state : {true, false, true}) {
        toggle.Set(state);
        EXPECT_EQ(toggle.OnImage->gameObject().activeSelf(), state);
        EXPECT_EQ(toggle.OffImage->gameObject().activeSelf(), !state);
    }
    toggle.Toggle();
    EXPECT_FALSE(toggle.State());
    EXPECT_TRUE(toggle.OffImage->gameObject().activeSelf());
}

}  // namespace
