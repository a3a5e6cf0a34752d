#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/auction/AuctionManager.h"
#include "game/common/PopupManager.h"
#include "game/guide/GuidePanel.h"
#include "game/shop/SaleLedger.h"
#include "game/storage/interaction/GameInteractions.h"
#include "sdk/core/storage/StorageManager.h"
#include "tests/support/TestWorld.h"

namespace {

// The whole game scene, headless, with its tutorial, past the welcome screen.
class TutorialInTheGameTest : public testing::Test {
protected:
    TutorialInTheGameTest() {
        content::RegisterGameContent(world.engine());
        world.engine().scenes().LoadScene(content::kGameSceneIndex);
        world.Step(3);
    }

    void TapToStart() {
        engine::Transform* start = world.FindInActiveScene("Tap To Start");
        ASSERT_NE(start, nullptr);
        world.ClickAt(static_cast<engine::ui::RectTransform*>(start)->ScreenRect().center());
        world.StepSeconds(1.0);
    }

    const engine::ui::Text& Tip() const { return *PopupManager::Instance().interactions->txtGameguide; }
    bool TipShown() const { return Tip().transform().parent()->gameObject().activeInHierarchy(); }

    // Continues each tutorial panel once it is typed out, for `seconds`; whether the tip ever read `words`.
    bool TipReadWhile(double seconds, const std::string& words) {
        GuidePanel& panel = *PopupManager::Instance().interactions->guidePanel;
        bool read = false;
        for (double waited = 0.0; waited < seconds; waited += world.FrameSeconds()) {
            if (panel.gameObject().activeInHierarchy() && panel.IsReadyToContinue()) panel.Continue();
            world.Step();
            read = read || (TipShown() && Tip().text().find(words) != std::string::npos);
        }
        return read;
    }

    static engine::ui::Rect RectOf(const engine::Transform& element) {
        return static_cast<const engine::ui::RectTransform&>(element).ScreenRect();
    }

    testing_support::TestWorld world{{.frameSeconds = 1.0 / 30.0}};
};

// Signed in by an earlier run, the player comes back to the tutorial's first level: its tip to sign in would
// only flash up before the sign-in is seen, so it never shows, and the guide goes on to the walk to the site.
TEST_F(TutorialInTheGameTest, AStoredSignInSkipsTheTipToSignIn) {
    AuctionManager& auctions = AuctionManager::Instance();
    ASSERT_FALSE(auctions.auctionDetail.empty());
    VelmoraSDKSlim::StorageManager::Instance().SetCoinsAmount(1000);
    auctions.InitAuction(auctions.auctionDetail.front());
    world.engine().scenes().LoadScene(content::kGameSceneIndex);
    world.Step(3);
    ASSERT_TRUE(AuctionManager::Instance().isAuctionInProgress) << "the sign-in came back";

    ASSERT_NO_FATAL_FAILURE(TapToStart());
    EXPECT_FALSE(TipReadWhile(12.0, "AUCTIONS"));
    const engine::ui::Text& taskLine = *PopupManager::Instance().interactions->txtTaskList;
    EXPECT_EQ(taskLine.text(), "Follow the arrow to the auction site") << "the guide went on to the walk";
}

// The tip, what to do next and the way's distance share the top middle of the screen: each reads whole.
TEST_F(TutorialInTheGameTest, TheTipOrTheNextStepAndTheDistanceStackWithoutCoveringEachOther) {
    ASSERT_NO_FATAL_FAILURE(TapToStart());
    // A won unit waits to be loaded: the next step says so and the way leads to the pickup.
    SaleLedger::Instance().RecordPurchase(90);
    GameInteractions& interactions = *PopupManager::Instance().interactions;
    interactions.ShowGameGuide("Look at an item and tap to pick it up", true);
    world.StepSeconds(1.0);
    const engine::Transform* tip = Tip().transform().parent();
    const engine::Transform* nextStep = world.FindInActiveScene("Next Step");
    const engine::Transform* distance = world.FindInActiveScene("Route Distance");
    ASSERT_NE(nextStep, nullptr);
    ASSERT_NE(distance, nullptr);
    const auto expectStacked = [&](std::initializer_list<const engine::Transform*> shown, const char* when) {
        const std::vector<const engine::Transform*> lines(shown);
        for (const engine::Transform* line : lines)
            ASSERT_TRUE(line->gameObject().activeInHierarchy()) << line->gameObject().name() << " " << when;
        for (std::size_t upper = 0; upper + 1 < lines.size(); ++upper) {
            const engine::ui::Rect above = RectOf(*lines[upper]);
            const engine::ui::Rect below = RectOf(*lines[upper + 1]);
            // Screen rectangles grow upwards: the lower line ends before the upper one begins.
            EXPECT_LT(below.yMax(), above.y) << lines[upper + 1]->gameObject().name() << " under "
                                             << lines[upper]->gameObject().name() << " " << when;
        }
    };
    expectStacked({tip, distance}, "while the tip shows");
    EXPECT_FALSE(nextStep->gameObject().activeInHierarchy()) << "the tip already says what to do";

    interactions.ShowGameGuide("", false);
    world.StepSeconds(1.0);
    expectStacked({nextStep, distance}, "once the tip is gone");
}

}  // namespace
