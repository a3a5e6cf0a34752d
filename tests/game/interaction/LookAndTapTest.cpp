/*
 * Checks how a look ray picks an interactable object, highlights it, and turns a short press into
 * a use, a drop or nothing. A test aims with LookAt, runs frames with Step so the ray can refresh
 * its target, then presses with Tap or raw input and reads what the receiver, the panel and the
 * throw counter recorded. Frames matter, because aiming changes and presses are only judged as the
 * world steps. Several tests loop over cases in one world, so what one case leaves behind has to
 * be cleared or allowed for before the next.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/storage/interaction/IDropTarget.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace interaction_test {
namespace {

// GoogleTest builds a new instance for each test, so the crate, ray, panel and counters of the
// shared world start afresh every time.
class LookAndTapTest : public ::testing::Test, public LookAndTapWorld {};

TEST_F(LookAndTapTest, AimingHighlightsTheTargetUntilTheRayLeavesIt) {
    Step(2);
    EXPECT_EQ(ray->interactable.Get(), interactive);
    EXPECT_TRUE(interactive->isHighlighted);
    EXPECT_TRUE(outline->enabled());
    EXPECT_TRUE(BoxShown(panel->txtInteraction));
    EXPECT_EQ(panel->txtInteraction->text(), "Crate");

    // Yaw 0 faces the crate, so half a turn takes the ray fully off it.
    LookAt(180.0f);
    Step();
    EXPECT_EQ(ray->interactable.Get(), nullptr);
    EXPECT_FALSE(interactive->isHighlighted);
    EXPECT_FALSE(outline->enabled());
    EXPECT_FALSE(BoxShown(panel->txtInteraction));
    // The pointer receiver heard on and off once each, not every frame.
    EXPECT_EQ(receiver->pointer, (std::vector<bool>{true, false}));
}

// The player's own body around the eye and the trigger volumes in front of it do not hide the target.
TEST_F(LookAndTapTest, TheRayLooksThroughTheBodyAndTriggerVolumes) {
    // The capsule sits on the eye itself, so the ray starts out at the player's own collider.
    eye->AddComponent<engine::CapsuleCollider>();
    engine::GameObject& zone = world.Create("Arrival Zone");
    zone.transform().SetPosition({0.0f, 0.0f, 1.5f});
    zone.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    Step(2);
    EXPECT_EQ(ray->interactable.Get(), interactive);
}

TEST_F(LookAndTapTest, OnlyAShortPressIsATap) {
    struct Case {
        int frames;  // 0.025 s each
        bool tap;
    };
    // At 0.025 s a frame, 5 frames make 0.125 s and 8 make 0.2 s, so the longest press that still
    // counts as a tap lies between the two.
    for (const Case c : {Case{5, true}, Case{8, false}}) {
        SCOPED_TRACE(c.frames);
        // Cleared per case, so the size checked below counts this press alone.
        receiver->taps.clear();
        Step(2);
        Tap(c.frames);
        EXPECT_EQ(receiver->taps.size(), c.tap ? 1u : 0u);
        EXPECT_EQ(throws, 0);
    }
}

TEST_F(LookAndTapTest, AWrongToolNamesTheToolNeeded) {
    // The crate still asks for the hand, so the tap is refused and the message box names that
    // tool, not the one held.
    tools->toolType = ToolType::Broom;
    Step(2);
    Tap(2);
    EXPECT_TRUE(receiver->taps.empty());
    EXPECT_TRUE(BoxShown(panel->txtMassage01));
    EXPECT_EQ(panel->txtMassage01->text(), "Use Hand");
}

TEST_F(LookAndTapTest, WithTheHandFullATapDropsTheItemInstead) {
    // A set objectHolder is what makes the hand full; the tap then goes to the throw and reaches
    // neither the receiver nor the message box.
    player->objectHolder = &world.Create("Carried").transform();
    Step(2);
    Tap(2);
    EXPECT_EQ(throws, 1);
    EXPECT_TRUE(receiver->taps.empty());
    EXPECT_FALSE(BoxShown(panel->txtMassage01));
}

// Takes what is let go while it is looked at, as a pickup's load bed does.
class BedStandIn : public engine::Component, public IDropTarget {
public:
    // About 3.6 m from where the item hangs in the test below, so a tolerance of 0.05 m cannot
    // mistake one place for the other.
    static constexpr glm::vec3 kPoint{0.0f, 2.0f, 3.0f};
    glm::vec3 DropPoint() const override { return kPoint; }
};

TEST_F(LookAndTapTest, LetGoWhileLookingAtADropTargetTheItemGoesWhereItTakesIt) {
    crate->AddComponent<BedStandIn>();
    engine::GameObject& carried = world.Create("Carried");
    const glm::vec3 hanging{0.0f, -1.0f, 1.0f};
    carried.transform().SetPosition(hanging);
    carried.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(0.2f));
    // Without gravity an item let go in mid-air stays put, which lets the first case expect the
    // hanging position.
    carried.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    player->objectHolder = &carried.transform();
    struct Case {
        const char* where;
        float yaw;
        glm::vec3 expected;
    };
    // The order counts: the item is not moved back between cases, so the one that expects it still
    // hanging has to run before the one that sends it to the drop point.
    const Case cases[] = {{"looking away", 180.0f, hanging},
                          {"looking at the target", 0.0f, BedStandIn::kPoint}};
    for (const Case& test : cases) {
        LookAt(test.yaw);
        Step(2);
        Tap(2);
        Step(2);
        EXPECT_LT(glm::distance(carried.transform().position(), test.expected), 0.05f) << test.where;
        // Fills the hand again, so that the next tap has something to let go.
        player->objectHolder = &carried.transform();
    }
    EXPECT_EQ(throws, 2) << "each tap lets go";
}

// The close button of a full-screen ad sits over the game: that press and its release are no tap on the game,
// whether the ad is gone by the release or not.
TEST_F(LookAndTapTest, APressOnAFullScreenAdOverTheGameIsNoTap) {
    // With the hand full, any press taken for a tap shows up as a throw.
    player->objectHolder = &world.Create("Carried").transform();
    Step(2);
    for (const bool goneByTheRelease : {false, true}) {
        SCOPED_TRACE(goneByTheRelease);
        input().SetKeysBlocked(true);
        input().ReportMouseButton(0, true);
        Step();
        // Here the block is lifted between press and release, so the game sees a release whose
        // press belonged to the ad; that must not complete a tap.
        if (goneByTheRelease) input().SetKeysBlocked(false);
        input().ReportMouseButton(0, false);
        Step();
        input().SetKeysBlocked(false);
        EXPECT_EQ(throws, 0) << "the carried item stays in the hand";
    }
    // The control for the loop above: the same set-up does throw once nothing blocks the input, so
    // the zeros came from the block.
    Tap(2);
    EXPECT_EQ(throws, 1) << "a tap on the game itself still drops it";
}

TEST_F(LookAndTapTest, LookingAtPlainGeometryLeavesNothingToTap) {
    engine::GameObject& wall = world.Create("Wall");
    // Yaw 90 looks along +X, straight at this wall.
    wall.transform().SetPosition({3.0f, 0.0f, 0.0f});
    wall.AddComponent<engine::BoxCollider>();
    // The ray first settles on the crate, so the turn has a target to clear and not just an empty
    // one to keep.
    Step(2);
    LookAt(90.0f);
    Step();
    EXPECT_EQ(ray->interactable.Get(), nullptr);
    Tap(2);
    EXPECT_TRUE(receiver->taps.empty());
    EXPECT_FALSE(BoxShown(panel->txtMassage01));
}

TEST_F(LookAndTapTest, AutomaticModeUsesTheAimedObjectEveryHalfSecond) {
    // Tool and target are changed together; a mismatch would refuse each use, as with the broom
    // above.
    tools->toolType = ToolType::PaintRoller;
    interactive->toolType = ToolType::PaintRoller;
    ray->autoInteract = true;
    world.StepSeconds(2.0);
    // Three uses give at least two intervals; with fewer than two uses the loop below would pass
    // without comparing anything.
    ASSERT_GE(receiver->taps.size(), 3u);
    for (std::size_t i = 1; i < receiver->taps.size(); ++i) {
        const double interval = receiver->taps[i] - receiver->taps[i - 1];
        // The wait is only checked once a frame, so a use comes after the full interval but at
        // most one frame late. The 1e-9 absorbs rounding in the summed frame times.
        EXPECT_GT(interval, RaySystem::kAutoInteractSeconds);
        EXPECT_LE(interval, RaySystem::kAutoInteractSeconds + kFrame + 1e-9);
    }
    LookAt(180.0f);
    // Counted after the turn, so a further second with nothing aimed at must add no use.
    const std::size_t uses = receiver->taps.size();
    world.StepSeconds(1.0);
    EXPECT_EQ(receiver->taps.size(), uses);
}

TEST_F(LookAndTapTest, NothingIsTargetedWhileTheGameIsPaused) {
    // Paused before the first frame, so the crate never becomes the target at all.
    FPS::InputSystem::Instance().GamePause();
    Step(2);
    EXPECT_FALSE(interactive->isHighlighted);
    Tap(2);
    EXPECT_TRUE(receiver->taps.empty());
}

TEST_F(LookAndTapTest, ATargetThatGoesAwayTakesItsLabelAlong) {
    Step(2);
    ASSERT_TRUE(BoxShown(panel->txtInteraction));
    // Only the interactable component is destroyed; the receiver lives on and must still hear the
    // pointer leave.
    world.engine().world().Destroy(*interactive);
    Step();
    EXPECT_FALSE(BoxShown(panel->txtInteraction));
    EXPECT_EQ(receiver->pointer, (std::vector<bool>{true, false}));
    EXPECT_EQ(ray->interactable.Get(), nullptr);
}

TEST_F(LookAndTapTest, SwitchingTheRayOffDropsTheTarget) {
    Step(2);
    ray->SetEnabled(false);
    // No frame runs in between: disabling the ray has to drop the target by itself, since a
    // disabled ray cannot be relied on to tidy up later.
    EXPECT_FALSE(interactive->isHighlighted);
    EXPECT_FALSE(BoxShown(panel->txtInteraction));
}

// A touch that begins on a control is the control's; one on the full-screen look area still taps the world.
TEST_F(LookAndTapTest, TouchesThatBeginOnTheInterfaceAreNotTaps) {
    // Screen and canvas have the same size, so touch positions match canvas units and (960, 540)
    // is the exact centre, where the button sits.
    world.engine().screen().SetSize(1920, 1080);
    engine::ui::Canvas& canvas = engine::ui::MakeCanvas(world.scene(), "Canvas", {1920.0f, 1080.0f}, 0.5f);
    engine::ui::Image& lookArea = engine::ui::MakeImage(canvas.transform(), "LookArea", glm::vec4(0.0f));
    static_cast<engine::ui::RectTransform&>(lookArea.transform()).StretchToParent();
    engine::ui::Image& button =
        engine::ui::MakeImage(canvas.transform(), "Button", glm::vec4(1.0f), {200, 200});
    // Only the look area is let through. It spans the whole canvas and so lies under both touches;
    // the button alone makes the difference.
    ray->passThroughAreas.emplace_back(&lookArea.gameObject());
    Step(2);
    ASSERT_EQ(button.gameObject().activeInHierarchy(), true);

    struct Case {
        const char* where;
        glm::vec2 at;
        bool tap;
    };
    for (const Case c :
         {Case{"on the button", {960.0f, 540.0f}, false}, Case{"on the look area", {200.0f, 200.0f}, true}}) {
        SCOPED_TRACE(c.where);
        receiver->taps.clear();
        // Held for two frames, 0.05 s, which is short enough for a tap, so a rejected touch was
        // not rejected for its length.
        input().ReportTouch(0, c.at, true);
        Step(2);
        input().ReportTouch(0, c.at, false);
        Step();
        EXPECT_EQ(receiver->taps.size(), c.tap ? 1u : 0u);
    }
}

}  // namespace
}  // namespace interaction_test
