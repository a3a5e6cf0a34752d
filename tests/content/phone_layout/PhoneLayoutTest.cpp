/*
 * Runs the game scene at several screen shapes and audits the layout at each stage of play. The
 * fixture sets the screen's size and insets, then loads the scene; the tests move from screen to
 * screen by clicks, the menu manager or by switching objects on directly. After each move
 * ExpectClean hands the current interface frame to AuditLayout and reports what it finds. Whatever
 * a test switches on directly it switches off again, so that one stage does not show up in the
 * next.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "content/interface/AdOverlays.h"
#include "content/interface/HudClockAndTab.h"
#include "engine/ui/RectTransform.h"
#include "game/common/PopupManager.h"
#include "sdk/menus/manager/MenuManager.h"
#include "tests/support/LayoutAudit.h"
#include "tests/support/TestWorld.h"

namespace {

// Landscape phones from 16:9 to 20:9, each with a notch on the left as the phone reports it, and the
// desktop window without one.
struct Shape {
    const char* name;
    int width;
    int height;
    // In the order left, top, right, bottom. The last shape below, with {120, 0, 36, 24}, leaves
    // 2244 by 1056 of its 2400 by 1080 clear.
    engine::Screen::Insets notch;
};
const Shape kShapes[] = {
    {"desktop 1280x720", 1280, 720, {}},
    {"16:9 1920x1080", 1920, 1080, {88, 0, 0, 0}},
    {"19.5:9 2340x1080", 2340, 1080, {110, 0, 0, 0}},
    // Rounded corners on the right and the gesture bar at the bottom too.
    {"20:9 2400x1080", 2400, 1080, {120, 0, 36, 24}},
};

class PhoneLayoutTest : public testing::TestWithParam<Shape> {
protected:
    PhoneLayoutTest() : world({.isDebugBuild = false}) {
        const Shape& shape = GetParam();
        // The shape is set before the scene loads, so the interface is laid out for it from its
        // first frame.
        world.engine().screen().SetSize(shape.width, shape.height);
        world.engine().screen().SetSafeAreaInsets(shape.notch);
        content::RegisterGameContent(world.engine());
        world.engine().scenes().LoadScene(content::kGameSceneIndex);
        world.Step(10);
    }

    // A missing element ends only this helper; the failure is recorded and the calling test goes
    // on.
    void Click(const std::string& name) {
        engine::Transform* element = world.FindInActiveScene(name);
        ASSERT_NE(element, nullptr) << name;
        world.ClickAt(static_cast<engine::ui::RectTransform*>(element)->ScreenRect().center());
    }

    // Every fault of the screen as it shows now, under the moment's name.
    void ExpectClean(const char* moment) {
        // Lets what was just opened or switched on reach the frame that is audited.
        world.Step(2);
        const std::vector<std::string> faults =
            testing_support::AuditLayout(world.engine().ui().frame(), world.engine().screen());
        // Faults are added one by one without stopping, so a single run lists them all, with the
        // shape and the moment.
        for (const std::string& fault : faults)
            ADD_FAILURE() << GetParam().name << ", " << moment << ": " << fault;
    }

    testing_support::TestWorld world;
};

TEST_P(PhoneLayoutTest, EveryScreenOfTheLoopStaysWholeAndClearOfTheNotch) {
    world.StepSeconds(1.5);
    ExpectClean("the welcome screen");

    VelmoraSDKSlim::MenuManagerV1::MenuManager::Instance().OpenMenuScreen("Screen_Settings");
    world.Step(20);
    ExpectClean("the settings screen");
    // Closed again before the tap below, which has to reach the welcome screen underneath.
    VelmoraSDKSlim::MenuManagerV1::MenuManager::Instance().CloseMenuScreen("Screen_Settings");
    world.Step(20);

    Click("Tap To Start");
    world.StepSeconds(1.0);
    ExpectClean("the town on foot");

    PopupManager& popups = PopupManager::Instance();
    ASSERT_TRUE(popups.enterCar);
    popups.enterCar->SetActive(true);
    ExpectClean("on foot before the pickup");
    popups.enterCar->SetActive(false);

    ASSERT_TRUE(popups.playerControlUI && popups.vehicleControlUI && popups.exitCar);
    // Swaps the walking controls for the driving ones by hand, without a car ride. They are
    // swapped back before the click on the tab, which is made on foot.
    popups.playerControlUI->SetActive(false);
    popups.vehicleControlUI->SetActive(true);
    popups.exitCar->SetActive(true);
    ExpectClean("at the wheel");
    popups.vehicleControlUI->SetActive(false);
    popups.exitCar->SetActive(false);
    popups.playerControlUI->SetActive(true);

    Click(content::kTabButtonName);
    world.Step(3);
    ExpectClean("the auction catalogue");
}

// The overlays in front of ads, and the testers' ad panel, shown one at a time over the town.
TEST_P(PhoneLayoutTest, TheAdOverlaysStayWholeOnEveryScreen) {
    world.StepSeconds(1.5);
    Click("Tap To Start");
    world.StepSeconds(1.0);
    // Found by name even while switched off, then shown alone: leaving one on would mix its faults
    // with the next one's.
    for (const char* overlay : {"Root", "CountDown", "AppOpen", "AdBreak", content::kAdsDebugPanelName}) {
        engine::Transform* element = world.FindInActiveScene(overlay);
        ASSERT_NE(element, nullptr) << overlay;
        element->gameObject().SetActive(true);
        ExpectClean(overlay);
        element->gameObject().SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhoneLayoutTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& info) {
                             // Test names may hold only letters, digits and underscores, so "16:9
                             // 1920x1080" becomes "16_9_1920x1080". New shapes need names that
                             // still differ after this.
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 // isalnum is undefined for negative values, which a plain char
                                 // can hold.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
