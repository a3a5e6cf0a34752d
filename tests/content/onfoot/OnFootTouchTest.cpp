/*
 * Plays the game scene with a single simulated finger and checks which touches walk the player,
 * which turn the view and which do neither. The fixture taps its way past the welcome screen, so
 * each test starts on foot. Touches go in through engine::Input and take effect as the world
 * steps, and the tests then compare the player body's position and yaw before and after. A drag
 * leaves the finger down, so each one has to be ended with Lift at the point where it stopped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "content/GameContent.h"
#include "content/interface/HudClockAndTab.h"
#include "content/player/PlayerRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/player/FirstPersonController.h"
#include "engine/ui/RectTransform.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionPoint.h"
#include "game/auction/AuctionUi.h"
#include "game/common/PopupManager.h"
#include "tests/support/TestWorld.h"

namespace {

// The game scene, headless, past the welcome screen, played with one finger at a time.
class OnFootTouchTest : public testing::Test {
protected:
    OnFootTouchTest() {
        // Content is registered before the scene loads, and the scene runs a few frames before the
        // tap; the second after it lets the welcome screen give way to play.
        content::RegisterGameContent(world.engine());
        world.engine().scenes().LoadScene(content::kGameSceneIndex);
        world.Step(3);
        Tap(CentreOf("Tap To Start"));
        world.StepSeconds(1.0);
    }

    // The cast is unchecked, so the name must belong to an interface element. A missing one
    // records a failure without stopping the test, as a function returning a value cannot use
    // ASSERT.
    glm::vec2 CentreOf(const std::string& name) {
        if (engine::Transform* found = world.FindInActiveScene(name))
            return static_cast<engine::ui::RectTransform*>(found)->ScreenRect().center();
        ADD_FAILURE() << "no " << name;
        return {};
    }

    void Tap(const glm::vec2& at) {
        // Press and release each get their own step, so that a frame passes with the finger down.
        input().ReportTouch(1, at, true);
        world.Step();
        input().ReportTouch(1, at, false);
        world.Step();
    }

    // Lands a finger at `from` and slides it by `by` over a few frames, holding it down at the end.
    void Drag(const glm::vec2& from, const glm::vec2& by) {
        // Ten equal moves: a drag of 120 goes 12 further each frame and ends exactly at from + by.
        // The cast to float matters, since i / kSteps in integers would stay 0 until the last
        // step.
        constexpr int kSteps = 10;
        input().ReportTouch(1, from, true);
        world.Step();
        for (int i = 1; i <= kSteps; ++i) {
            input().ReportTouch(1, from + by * (static_cast<float>(i) / kSteps), true);
            world.Step();
        }
    }

    void Lift(const glm::vec2& at) {
        input().ReportTouch(1, at, false);
        world.Step();
    }

    engine::Input& input() { return world.engine().input(); }

    // Picks the walker by name, as the scene may hold other controllers. It throws rather than
    // asserts because it has to return a reference.
    engine::Transform& Body() {
        for (auto* walker : world.engine().scenes().FindObjectsOfType<engine::FirstPersonController>(true)) {
            if (walker->gameObject().name() == content::kPlayerBodyName) return walker->transform();
        }
        throw std::runtime_error("no walking player");
    }

    testing_support::TestWorld world{{.frameSeconds = 1.0 / 30.0}};
};

TEST_F(OnFootTouchTest, AFingerOnTheThumbStickWalksWithoutTurningTheView) {
    engine::Transform& body = Body();
    const float yaw = body.eulerAngles().y;
    const glm::vec3 start = body.position();
    const glm::vec2 stick = CentreOf("Joystick");
    const glm::vec2 push{40.0f, 80.0f};  // forward and a little to the right
    Drag(stick, push);
    // The finger is still down from Drag, so the stick stays pushed for this whole second.
    world.StepSeconds(1.0);
    Lift(stick + push);
    EXPECT_NEAR(body.eulerAngles().y, yaw, 1e-3f) << "the stick turned the view";
    EXPECT_GT(glm::distance(body.position(), start), 0.5f) << "the stick did not walk";
}

TEST_F(OnFootTouchTest, AFingerOnTheOpenScreenTurnsTheView) {
    engine::Transform& body = Body();
    const float yaw = body.eulerAngles().y;
    // The welcome hint serves only as a landmark here; the offset moves the touch away from it to
    // a spot clear of the controls.
    const glm::vec2 open = CentreOf("Tap To Start") + glm::vec2(200.0f, 100.0f);
    Drag(open, {120.0f, 0.0f});
    Lift(open + glm::vec2(120.0f, 0.0f));
    // Either direction counts as turning; five degrees is far more than rounding could give.
    EXPECT_GT(std::abs(body.eulerAngles().y - yaw), 5.0f);
}

// While a panel waits for the player's choice the stick is away, so it neither shows over the panel nor
// walks the player off; it is back once the panel is closed.
TEST_F(OnFootTouchTest, WhileAPanelWaitsForAChoiceTheStickIsAwayAndAFingerThereDoesNotWalk) {
    const auto arriveAtASite = [this] {
        AuctionManager& auctions = AuctionManager::Instance();
        ASSERT_FALSE(auctions.auctionDetail.empty());
        // A copy, so it stays valid whatever InitAuction does to the list.
        const AuctionDetail auction = auctions.auctionDetail.front();
        auctions.InitAuction(auction);
        world.Step(2);
        ASSERT_TRUE(auction.auctionPoint && auction.auctionPoint->triggerObj);
        // Puts the player straight into the site's trigger instead of walking there; the steps
        // after it let the arrival be noticed.
        Body().SetPosition(auction.auctionPoint->triggerObj->transform().position());
        world.Step(5);
        ASSERT_TRUE(PopupManager::Instance().auctionUi->startScreen->activeInHierarchy())
            << "the start panel shows at arrival";
    };
    const auto openTheCatalogue = [this] { Tap(CentreOf(content::kTabButtonName)); };
    struct Case {
        const char* panel;
        std::function<void()> open;
        const char* closeButton;
    };
    // Each case closes its panel before the next one opens, so the order matters only in that the
    // catalogue opens with the player already at the site.
    const Case cases[] = {
        {"the site's START and LEAVE", arriveAtASite, "leaveAuctionStart"},
        {"the catalogue", openTheCatalogue, "CloseButton"},
    };
    engine::Transform* stick = world.FindInActiveScene("Joystick");
    ASSERT_NE(stick, nullptr);
    // Read while the stick is still showing, so both cases touch the place where it was.
    const glm::vec2 stickCentre = CentreOf("Joystick");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.panel);
        // An ASSERT inside the lambda leaves only the lambda; this wrapper stops the test as well.
        ASSERT_NO_FATAL_FAILURE(test.open());
        world.Step();
        EXPECT_FALSE(stick->gameObject().activeInHierarchy());
        const glm::vec3 before = Body().position();
        Drag(stickCentre, {0.0f, -90.0f});
        world.StepSeconds(1.0);
        Lift(stickCentre + glm::vec2(0.0f, -90.0f));
        const glm::vec3 after = Body().position();
        // Measures ground distance only, so settling in height after being moved to the site does
        // not count as walking. The same second on a live stick has to cover over 0.5 in the first
        // test.
        EXPECT_LT(glm::length(glm::vec2(after.x - before.x, after.z - before.z)), 0.05f) << "it walked";

        Tap(CentreOf(test.closeButton));
        world.Step();
        EXPECT_TRUE(stick->gameObject().activeInHierarchy()) << "the stick is back with the panel gone";
    }
}

}  // namespace
