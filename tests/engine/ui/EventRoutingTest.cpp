/*
 * Checks which object receives which pointer event, and in what order, when touches and mouse
 * moves pass through the interface. The tests place targets at known pixels, play a gesture
 * through the test world, or report raw input and step a frame, and then compare the outcome.
 * Recorder components append to one log shared through the fixture, while buttons count clicks in
 * a local of the test. The log keeps growing until TakeCalls empties it, so a test with several
 * gestures takes it after each one it wants to judge alone. The cases go from plain hits and
 * stacking order through blocking groups and drags to several pointers, destroyed targets and
 * selection.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/PointerEventData.h"
#include "tests/engine/ui/UiTestWorld.h"

using engine::ui::Button;
using engine::ui::Canvas;
using engine::ui::CanvasGroup;
using engine::ui::Image;
using engine::ui::PointerEventData;
using engine::ui::RectTransform;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::UiTestWorld;

namespace {

// Writes "<object>.<event>" for every pointer event it gets.
class PointerRecorder : public engine::Component,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler,
                        public engine::ui::IPointerClickHandler,
                        public engine::ui::IPointerEnterHandler,
                        public engine::ui::IPointerExitHandler {
public:
    // Keeps a reference to the caller's log, which must outlive the component.
    explicit PointerRecorder(std::vector<std::string>& calls) : m_Calls(calls) {}
    void OnPointerDown(PointerEventData&) override { Record("down"); }
    void OnPointerUp(PointerEventData&) override { Record("up"); }
    void OnPointerClick(PointerEventData&) override { Record("click"); }
    void OnPointerEnter(PointerEventData&) override { Record("enter"); }
    void OnPointerExit(PointerEventData&) override { Record("exit"); }

protected:
    // The object's name goes in front, as in "A.down", so recorders on several objects can share
    // one log and still be told apart.
    void Record(const std::string& event) { m_Calls.push_back(gameObject().name() + "." + event); }

private:
    std::vector<std::string>& m_Calls;
};

// Logs presses and drags without the object's name, so it suits tests with one such recorder.
// Begin and drag carry the whole-number x, as in "drag@340"; y is not logged, so a vertical drag
// repeats the same x. It handles no clicks.
class DragRecorder : public engine::Component,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler,
                     public engine::ui::IBeginDragHandler,
                     public engine::ui::IDragHandler,
                     public engine::ui::IEndDragHandler {
public:
    explicit DragRecorder(std::vector<std::string>& calls) : m_Calls(calls) {}
    void OnPointerDown(PointerEventData&) override { m_Calls.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { m_Calls.push_back("up"); }
    void OnBeginDrag(PointerEventData& data) override {
        m_Calls.push_back("begin@" + std::to_string(int(data.position.x)));
    }
    void OnDrag(PointerEventData& data) override {
        m_Calls.push_back("drag@" + std::to_string(int(data.position.x)));
    }
    void OnEndDrag(PointerEventData&) override { m_Calls.push_back("end"); }

private:
    std::vector<std::string>& m_Calls;
};

// A portrait canvas at scale 1 and helpers to place 200 × 200 targets on it.
class EventRoutingTest : public testing::Test {
protected:
    // Declared before the world so that it is destroyed after it: the recorders in the scene hold
    // references to this log.
    std::vector<std::string> calls;
    UiTestWorld ui;
    Canvas& canvas = engine::ui::MakeCanvas(ui.scene(), "Canvas", {1080, 1920}, 0.0f);

    // The centre counts from the parent's bottom-left corner. A target spans 100 pixels to each
    // side, so one at {300, 300} on the canvas covers 200 to 400 on both axes.
    Image& Target(engine::Transform& parent, std::string name, glm::vec2 center) {
        Image& image = engine::ui::MakeImage(parent, std::move(name), glm::vec4(1.0f), {200, 200});
        auto& rect = static_cast<RectTransform&>(image.transform());
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetAnchoredPosition(center);
        return image;
    }
    Image& RecordingTarget(std::string name, glm::vec2 center) {
        Image& image = Target(*canvas.rectTransform(), std::move(name), center);
        image.gameObject().AddComponent<PointerRecorder>(calls);
        return image;
    }
    // The click handler keeps a reference to the counter, so the caller's variable must live for
    // as long as the button can still be clicked.
    Button& ButtonAt(engine::Transform& parent, std::string name, glm::vec2 center, int& clicks) {
        Button& button = engine::ui::MakeButton(parent, std::move(name), "OK", {200, 200});
        auto& rect = static_cast<RectTransform&>(button.transform());
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetAnchoredPosition(center);
        button.onClick.Add([&clicks] { ++clicks; });
        return button;
    }
    // Hands over the log and leaves it empty, so the next expectation sees just what happened
    // since.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

TEST_F(EventRoutingTest, ATapSendsDownUpAndClickToTheTargetUnderIt) {
    RecordingTarget("A", {300, 300});
    ui.Tap({300, 300});
    // A finger is over something only while it touches, so enter comes just before the press and
    // exit follows the click. A mouse that stays in place gets no such exit.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.enter", "A.down", "A.up", "A.click", "A.exit"));
    ui.Tap({800, 800});
    EXPECT_THAT(TakeCalls(), IsEmpty()) << "nothing there";
}

// The layout made for the events also serves the drawing, unless a handler ran in between.
TEST_F(EventRoutingTest, WhatAClickHandlerMovesIsDrawnWhereItWentInTheSameFrame) {
    Image& moved = Target(*canvas.rectTransform(), "Moved", {300, 1500});
    int clicks = 0;
    Button& button = ButtonAt(*canvas.rectTransform(), "Move", {300, 300}, clicks);
    // A second handler beside the counter. It runs while the frame's events are sent, after the
    // layout they were tested against, so that layout is out of date by the time of drawing.
    button.onClick.Add([&moved] {
        static_cast<RectTransform&>(moved.transform()).SetAnchoredPosition({700, 1500});
    });
    // Looks the image up in the laid-out canvases and returns the x of its world matrix's
    // translation column. It gives -1 when the image is not in the frame, which the ASSERT_GT
    // below turns into a failure.
    auto drawnX = [&] {
        for (const auto& layout : ui.ui().frame().canvases()) {
            for (const auto& item : layout.items) {
                if (item.graphic == &moved) return item.world[3].x;
            }
        }
        return -1.0f;
    };
    ui.Step();
    const float before = drawnX();
    ASSERT_GT(before, 0.0f);
    ui.Tap({300, 300});
    ASSERT_EQ(clicks, 1);
    // No further Step comes after the tap, so the new place must already be in the last frame that
    // the tap ran.
    EXPECT_GT(drawnX(), before);
}

TEST_F(EventRoutingTest, TheLastDrawnTargetIsOnTop) {
    Image& a = RecordingTarget("A", {300, 300});
    RecordingTarget("B", {350, 350});
    // A covers 200 to 400 and B 250 to 450, so this point lies in both and 430 in B alone.
    ui.Tap({320, 320});
    EXPECT_THAT(TakeCalls(), testing::Contains("B.click"));
    // Sibling order is drawing order, so this lifts A above B. The exact list that follows also
    // proves that B, now covered, does not even get an enter.
    a.transform().SetAsLastSibling();
    ui.Tap({320, 320});
    EXPECT_THAT(TakeCalls(), ElementsAre("A.enter", "A.down", "A.up", "A.click", "A.exit"));
    ui.Tap({430, 430});
    EXPECT_THAT(TakeCalls(), testing::Contains("B.click")) << "where only B lies, B gets it";
}

TEST_F(EventRoutingTest, AHigherSortingOrderCanvasIsOnTopWhateverTheCreationOrder) {
    canvas.SetSortingOrder(5);
    RecordingTarget("Front", {300, 300});
    // Created later but with order 1 against 5, so it lies below. Raising it to 10 afterwards
    // shows that the order can change between frames.
    Canvas& back = engine::ui::MakeCanvas(ui.scene(), "Back", {1080, 1920}, 0.0f, 1);
    Image& behind = Target(*back.rectTransform(), "Behind", {300, 300});
    behind.gameObject().AddComponent<PointerRecorder>(calls);
    ui.Tap({300, 300});
    EXPECT_THAT(TakeCalls(), testing::Contains("Front.click"));
    back.SetSortingOrder(10);
    ui.Tap({300, 300});
    EXPECT_THAT(TakeCalls(), testing::Contains("Behind.click"));
}

TEST_F(EventRoutingTest, GraphicsThatAreNotRaycastTargetsLetPointersThrough) {
    RecordingTarget("Under", {300, 300});
    // Covers the same pixels and is drawn later, so it would win the tap if it were still a
    // raycast target.
    Image& cover = RecordingTarget("Cover", {300, 300});
    cover.SetRaycastTarget(false);
    ui.Tap({300, 300});
    EXPECT_THAT(TakeCalls(), testing::Contains("Under.click"));
}

// A caption laid over a control (a sibling drawn after it, not its child) is read, not pressed: the mouse
// click and the tap on the words reach the control under them.
TEST_F(EventRoutingTest, AWordOverAControlLetsTheClickAndTheTapThrough) {
    int clicks = 0;
    ButtonAt(*canvas.rectTransform(), "Start Area", {500, 500}, clicks);
    engine::ui::Text& caption = engine::ui::Label(*canvas.rectTransform(), "Caption", "TAP TO START", 40);
    auto& rect = static_cast<RectTransform&>(caption.transform());
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition({500, 500});
    // The box spans x 350 to 650 and y 460 to 540, so both points used below fall on the caption
    // as well as on the button. The test does not touch the caption's raycast setting: Label
    // itself must produce text that lets pointers through.
    rect.SetSizeDelta({300, 80});
    ui.Click({500, 500});
    ui.Tap({520, 490});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventRoutingTest, EventsBubbleToTheNearestAncestorThatHandlesThem) {
    int clicks = 0;
    Button& button = ButtonAt(*canvas.rectTransform(), "Btn_Start", {500, 500}, clicks);
    // The label child is on top of the button's image and has no handler of its own.
    ASSERT_NE(engine::ui::FindDeepChild<engine::ui::Text>(button.transform(), "Text"), nullptr);
    ui.Tap({500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventRoutingTest, ANonInteractableButtonGetsNoClickAndRaisesNothing) {
    int clicks = 0;
    int presses = 0;
    Button& button = ButtonAt(*canvas.rectTransform(), "Button", {500, 500}, clicks);
    // onPress is a separate event from onClick and passes the pointer data on, so both are
    // counted.
    button.onPress.Add([&](const PointerEventData&) { ++presses; });
    button.SetInteractable(false);
    ui.Tap({500, 500});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(presses, 0);
    button.Press();
    EXPECT_EQ(clicks, 0) << "nor when pressed from code";
    // The same tap now works, which shows that the zeros above came from the flag and not from a
    // missed target.
    button.SetInteractable(true);
    ui.Tap({500, 500});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 1);
}

TEST_F(EventRoutingTest, ABlockingCanvasGroupOverAButtonStopsItsClick) {
    int clicks = 0;
    ButtonAt(*canvas.rectTransform(), "Button", {500, 500}, clicks);
    // Added after the button, so it lies on top, and it fills the canvas. Zero alpha does not stop
    // its image from catching pointers.
    RectTransform& overlay = engine::ui::Panel(*canvas.rectTransform(), "Popup");
    overlay.gameObject().AddComponent<Image>().SetColor({0, 0, 0, 0});  // an invisible full-screen catcher
    CanvasGroup& group = overlay.gameObject().AddComponent<CanvasGroup>();
    ui.Tap({500, 500});
    EXPECT_EQ(clicks, 0);
    // The overlay's image is still a raycast target; the group's setting alone takes it out of the
    // pointer's way.
    group.SetBlocksRaycasts(false);
    ui.Tap({500, 500});
    EXPECT_EQ(clicks, 1) << "a group that does not block lets the tap through";
}

TEST_F(EventRoutingTest, ANonInteractableCanvasGroupStopsTheButtonsBelowIt) {
    int clicks = 0;
    RectTransform& screen = engine::ui::Panel(*canvas.rectTransform(), "Screen");
    Button& button = ButtonAt(screen, "Button", {500, 500}, clicks);
    CanvasGroup& group = screen.gameObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    // IsInteractable() takes the groups above into account, while interactable() reports the
    // button's own flag. Code that asks whether a press will work needs the first.
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_TRUE(button.interactable()) << "its own flag stays on";
    ui.Tap({500, 500});
    EXPECT_EQ(clicks, 0);
    group.SetIgnoreParentGroups(false);
    // The new group sits on the button itself and is interactable by default. Ignoring its parents
    // keeps the screen's group, which is still off, from counting.
    button.gameObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    ui.Tap({500, 500});
    EXPECT_EQ(clicks, 1) << "a group that ignores its parents re-allows interaction";
}

TEST_F(EventRoutingTest, ADisabledCanvasOrInactiveScreenTakesNoPointers) {
    int clicks = 0;
    RectTransform& screen = engine::ui::Panel(*canvas.rectTransform(), "Screen");
    ButtonAt(screen, "Button", {500, 500}, clicks);
    // Two cases share one counter: first an inactive screen on an enabled canvas, then an active
    // screen on a disabled canvas. The last tap, with both on, proves that the position was right.
    screen.gameObject().SetActive(false);
    ui.Tap({500, 500});
    canvas.SetEnabled(false);
    screen.gameObject().SetActive(true);
    ui.Tap({500, 500});
    EXPECT_EQ(clicks, 0);
    canvas.SetEnabled(true);
    ui.Tap({500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventRoutingTest, DragEventsFollowThePressPastTheThresholdAndEndAfterTheRelease) {
    Image& handle = Target(*canvas.rectTransform(), "Handle", {300, 300});
    handle.gameObject().AddComponent<DragRecorder>(calls);
    // The paths below are chosen for this threshold, so another value should stop the test here
    // instead of giving a puzzling list.
    ASSERT_EQ(ui.ui().events().pixelDragThreshold(), 10);
    // The move to 305 is 5 pixels and starts nothing. 320 is 20 pixels from the press, so it
    // raises begin and the first drag at the same point; 340 adds one more drag. On release, up
    // comes before end.
    ui.Swipe({{300, 300}, {305, 300}, {320, 300}, {340, 300}});
    EXPECT_THAT(TakeCalls(), ElementsAre("down", "begin@320", "drag@320", "drag@340", "up", "end"));
    ui.Swipe({{300, 300}, {305, 300}, {302, 300}});
    EXPECT_THAT(TakeCalls(), ElementsAre("down", "up")) << "movement inside the threshold is no drag";
}

TEST_F(EventRoutingTest, ADragTakenByAParentEndsTheButtonsPressWithoutAClick) {
    int clicks = 0;
    Image& list = Target(*canvas.rectTransform(), "List", {500, 500});
    list.gameObject().AddComponent<DragRecorder>(calls);
    // The button covers the list exactly, so the press lands on it and the list's recorder logs
    // neither down nor up. The button does not handle drags, so those go up to the list.
    ButtonAt(list.transform(), "Item", {100, 100}, clicks);  // the list's centre
    // The path ends at y 560, still on the button, which reaches to 600. The missing click is
    // therefore due to the drag and not to a release outside.
    ui.Swipe({{500, 500}, {500, 540}, {500, 560}});
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(TakeCalls(), ElementsAre("begin@500", "drag@500", "drag@500", "end"));
    ui.Tap({500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventRoutingTest, TheMouseEntersAndExitsAsItMovesAndClicksLikeATouch) {
    RecordingTarget("A", {300, 300});
    ui.input().ReportMouseMove({300, 300});
    ui.Step();
    ui.input().ReportMouseMove({310, 300});
    ui.Step();
    // Two moves within the target give one enter: it is sent on crossing the edge, not on every
    // move.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.enter"));
    ui.Click({310, 300});
    // The mouse was already over the target and stays there, so the click brings neither an enter
    // nor an exit.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.down", "A.up", "A.click"));
    ui.input().ReportMouseMove({900, 900});
    ui.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A.exit"));
}

TEST_F(EventRoutingTest, PointerLeavingAChildExitsOnlyWhatItLeft) {
    Image& parent = RecordingTarget("Parent", {500, 500});
    // The parent spans 400 to 600. With its size set to 100 below, the child spans 350 to 450, so
    // 405 is inside both and 550 inside the parent alone.
    Image& child = Target(parent.transform(), "Child", {0, 0});  // the parent's bottom-left corner
    static_cast<RectTransform&>(child.transform()).SetSizeDelta({100, 100});
    child.gameObject().AddComponent<PointerRecorder>(calls);
    ui.input().ReportMouseMove({405, 405});
    ui.Step();
    // A pointer over a child also counts as over its ancestors, and the enters run from the child
    // upwards.
    EXPECT_THAT(TakeCalls(), ElementsAre("Child.enter", "Parent.enter"));
    ui.input().ReportMouseMove({550, 550});
    ui.Step();
    // The parent hears nothing here: the pointer is still over it, so it gets neither an exit nor
    // a second enter.
    EXPECT_THAT(TakeCalls(), ElementsAre("Child.exit"));
}

TEST_F(EventRoutingTest, TwoFingersPressTwoButtonsAtOnce) {
    int left = 0;
    int right = 0;
    ButtonAt(*canvas.rectTransform(), "Left", {200, 500}, left);
    ButtonAt(*canvas.rectTransform(), "Right", {800, 500}, right);
    // Both presses arrive in one frame under different ids and both releases in another, so each
    // finger needs a press state of its own; with a shared one, the second would replace the
    // first.
    ui.input().ReportTouch(0, {200, 500}, true);
    ui.input().ReportTouch(1, {800, 500}, true);
    ui.Step();
    ui.input().ReportTouch(0, {200, 500}, false);
    ui.input().ReportTouch(1, {800, 500}, false);
    ui.Step();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
}

TEST_F(EventRoutingTest, ATouchReleasedAwayFromWhereItPressedDoesNotClick) {
    int clicks = 0;
    ButtonAt(*canvas.rectTransform(), "Button", {300, 300}, clicks);
    // The release is far outside the button, which spans 200 to 400.
    ui.Swipe({{300, 300}, {700, 900}});
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventRoutingTest, IsPointerOverGameObjectTellsWhetherAnyPointerIsOverARaycastTarget) {
    Image& image = RecordingTarget("A", {300, 300});
    ui.Step();
    auto& events = ui.ui().events();
    ui.input().ReportMouseMove({900, 900});
    // The finger is on the target and the mouse is not, so the call without an id answers for any
    // pointer while the calls with an id answer for that one.
    ui.input().ReportTouch(3, {300, 300}, true);
    ui.Step();
    EXPECT_TRUE(events.IsPointerOverGameObject());
    EXPECT_TRUE(events.IsPointerOverGameObject(3));
    EXPECT_FALSE(events.IsPointerOverGameObject(PointerEventData::kMousePointerId));
    EXPECT_FALSE(events.IsPointerOverGameObject(4)) << "no such finger";
    image.SetRaycastTarget(false);
    // Neither pointer has moved; what lies under them is worked out again in this frame.
    ui.Step();
    EXPECT_FALSE(events.IsPointerOverGameObject());
    image.SetRaycastTarget(true);
    ui.input().ReportMouseMove({300, 300});
    // Reporting a finger that is already down moves it. The two pointers have now traded places,
    // so the answers per id swap too.
    ui.input().ReportTouch(3, {900, 900}, true);
    ui.Step();
    EXPECT_TRUE(events.IsPointerOverGameObject(PointerEventData::kMousePointerId));
    EXPECT_FALSE(events.IsPointerOverGameObject(3));
}

TEST_F(EventRoutingTest, AMouseThatNeverReportedIsNotAPointer) {
    // The image fills the canvas including its corner, so a mouse wrongly assumed to rest at (0,
    // 0) before its first report would count as being over it.
    engine::ui::Panel(*canvas.rectTransform(), "Input")
        .gameObject()
        .AddComponent<Image>();  // covers (0, 0) too
    ui.Step();
    EXPECT_FALSE(ui.ui().events().IsPointerOverGameObject()) << "a headless run or a phone has no mouse";
    ui.input().ReportMouseMove({1, 1});
    ui.Step();
    EXPECT_TRUE(ui.ui().events().IsPointerOverGameObject());
}

TEST_F(EventRoutingTest, ADestroyedTargetIsNotHitBeforeTheNextLayout) {
    Image& doomed = RecordingTarget("Doomed", {300, 300});
    ui.input().ReportTouch(0, {300, 300}, true);
    ui.Step();
    EXPECT_TRUE(ui.ui().events().IsPointerOverGameObject());
    ui.world().engine().world().Destroy(doomed.gameObject());
    ui.Step();  // it goes at the end of the frame, after the interface was laid out
    // The finger is still down and the last layout was made while the object existed, so the
    // answer must not come from that layout alone.
    EXPECT_FALSE(ui.ui().events().IsPointerOverGameObject());
    // The release would normally bring up, click and exit, but the object that took the press no
    // longer exists.
    ui.input().ReportTouch(0, {300, 300}, false);
    ui.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("Doomed.enter", "Doomed.down"))
        << "a gone object hears nothing more";
}

TEST_F(EventRoutingTest, APressSelectsTheButtonAndAPressElsewhereDeselectsIt) {
    int clicks = 0;
    Button& button = ButtonAt(*canvas.rectTransform(), "Button", {300, 300}, clicks);
    ui.Tap({300, 300});
    EXPECT_EQ(ui.ui().events().currentSelectedGameObject(), &button.gameObject());
    // The selection outlasts the release, so the button rests in Selected instead of going back to
    // Normal.
    EXPECT_EQ(button.currentSelectionState(), Button::SelectionState::Selected);
    // Nothing lies at this point; a press on empty space clears the selection.
    ui.Tap({900, 900});
    EXPECT_EQ(ui.ui().events().currentSelectedGameObject(), nullptr);
    EXPECT_EQ(button.currentSelectionState(), Button::SelectionState::Normal);
}

TEST_F(EventRoutingTest, AHandlerThatClosesItsScreenEndsThePressCleanly) {
    int clicks = 0;
    RectTransform& screen = engine::ui::Panel(*canvas.rectTransform(), "Screen_Welcome");
    Button& start = ButtonAt(screen, "Btn_Start", {300, 300}, clicks);
    // Switches off the button's own screen while its click is still being handled, so the rest of
    // the press has to cope with a target that has just become inactive.
    start.onClick.Add([&] { screen.gameObject().SetActive(false); });
    ui.Tap({300, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(screen.gameObject().activeSelf());
    // The same spot is empty now that the screen is inactive, so the count stays at 1.
    ui.Tap({300, 300});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
