#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionPanel.h"
#include "game/auction/AuctionPoint.h"
#include "game/auction/AuctionScreen.h"
#include "game/auction/AuctionUi.h"
#include "game/common/PopupManager.h"
#include "game/shop/ShopScreen.h"
#include "sdk/core/gamestate/GameManager.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/menus/screens/Screen_Brieface.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::ui::Button;
using engine::ui::RectTransform;

const engine::ui::Text* LabelOf(const Button& button) {
    for (const engine::ui::Text* text : button.gameObject().GetComponentsInChildren<engine::ui::Text>()) {
        if (!text->text().empty()) return text;
    }
    return nullptr;
}

glm::vec2 CentreOf(const engine::Component& element) {
    return static_cast<const RectTransform&>(element.transform()).ScreenRect().center();
}

bool IsWithin(const engine::Transform& inner, const engine::Transform& outer) {
    for (const engine::Transform* at = &inner; at != nullptr; at = at->parent()) {
        if (at == &outer) return true;
    }
    return false;
}

// The game scene headless, played with the mouse as on a desktop: every press is a left click at the words
// of a button, where a player aims.
class MouseClickTest : public testing::Test {
protected:
    MouseClickTest() {
        content::RegisterGameContent(world.engine());
        world.engine().scenes().LoadScene(content::kGameSceneIndex);
        world.Step(3);
    }

    std::vector<Button*> ShowingLabelledButtons() {
        std::vector<Button*> found;
        for (Button* button : world.engine().scenes().FindObjectsOfType<Button>()) {
            if (button->isActiveAndEnabled() && button->IsInteractable() && LabelOf(*button) != nullptr)
                found.push_back(button);
        }
        return found;
    }

    // Every labelled button on the screen takes a click on its words: nothing laid over it swallows the
    // click, unless it belongs to a screen whose backdrop covers the whole button (a popup over the HUD).
    void ExpectEveryLabelledButtonTakesAClickOnItsWords(const std::string& screen) {
        const engine::ui::UiFrame& frame = world.engine().ui().frame();
        for (Button* button : ShowingLabelledButtons()) {
            const engine::ui::Text& label = *LabelOf(*button);
            const engine::ui::RaycastResult hit = frame.Raycast(CentreOf(label));
            ASSERT_TRUE(hit.isValid()) << screen << ": nothing takes a click on \"" << label.text() << "\"";
            if (IsWithin(hit.gameObject->transform(), button->transform())) continue;
            EXPECT_TRUE(CoveredByAnotherScreen(hit.gameObject->transform(), *button))
                << screen << ": \"" << hit.gameObject->name() << "\" swallows clicks on \"" << label.text()
                << "\"";
        }
    }

    // The hit lies in another screen than the button's (the highest element above the hit that does not
    // hold the button), and that screen catches pointers over the whole button: a popup's backdrop, not a
    // decoration beside the button's words.
    static bool CoveredByAnotherScreen(const engine::Transform& hit, const Button& button) {
        const engine::Transform* screen = &hit;
        while (screen->parent() != nullptr && !IsWithin(button.transform(), *screen->parent()))
            screen = screen->parent();
        const engine::ui::Rect under = static_cast<const RectTransform&>(button.transform()).ScreenRect();
        for (const engine::ui::Graphic* graphic :
             screen->gameObject().GetComponentsInChildren<engine::ui::Graphic>()) {
            if (!graphic->raycastTarget() || !graphic->isActiveAndEnabled()) continue;
            const engine::ui::Rect cover =
                static_cast<const RectTransform&>(graphic->transform()).ScreenRect();
            if (cover.x <= under.x && cover.y <= under.y && cover.x + cover.width >= under.x + under.width &&
                cover.y + cover.height >= under.y + under.height)
                return true;
        }
        return false;
    }

    Button* ShowingButton(const std::string& label) {
        for (Button* button : ShowingLabelledButtons()) {
            if (LabelOf(*button)->text() == label) return button;
        }
        return nullptr;
    }

    // A left click on the words of the showing button with that label.
    void Click(const std::string& label) {
        Button* button = ShowingButton(label);
        ASSERT_NE(button, nullptr) << "no showing button \"" << label << "\"";
        world.ClickAt(CentreOf(*LabelOf(*button)));
        world.Step();
    }

    bool Showing(const engine::Component* component) {
        return component != nullptr && component->gameObject().activeInHierarchy();
    }
    bool Showing(const engine::GameObject* object) {
        return object != nullptr && object->activeInHierarchy();
    }

    VelmoraSDKSlim::StorageManager& Storage() { return VelmoraSDKSlim::StorageManager::Instance(); }

    testing_support::TestWorld world{{.frameSeconds = 1.0 / 30.0, .isDebugBuild = false}};
};

TEST_F(MouseClickTest, AClickOnTheWordsTapToStartStartsTheGame) {
    ExpectEveryLabelledButtonTakesAClickOnItsWords("welcome");
    engine::Transform* hint = world.FindInActiveScene("Tap Hint");
    ASSERT_NE(hint, nullptr);
    world.ClickAt(CentreOf(*hint->gameObject().GetComponent<engine::ui::Text>()));
    world.Step();
    EXPECT_EQ(VelmoraSDKSlim::GameManager::Instance().GameState, VelmoraSDKSlim::eGameState::Playing);
}

// Through the catalogue, the fee popup, the start screen, the bidding and the shop, with the mouse only;
// the walk to the site is left out (the player arrives at once).
TEST_F(MouseClickTest, EveryLabelledButtonOfTheLoopAnswersTheMouse) {
    // The hint is no button: the screen under it takes the click.
    world.ClickAt(
        CentreOf(*world.FindInActiveScene("Tap Hint")->gameObject().GetComponent<engine::ui::Text>()));
    world.StepSeconds(1.0);
    ASSERT_EQ(VelmoraSDKSlim::GameManager::Instance().GameState, VelmoraSDKSlim::eGameState::Playing);
    ExpectEveryLabelledButtonTakesAClickOnItsWords("HUD");

    PopupManager& popups = PopupManager::Instance();
    Click("AUCTIONS");
    ASSERT_TRUE(Showing(popups.auctionScreen.Get())) << "the tab opens the catalogue";
    ExpectEveryLabelledButtonTakesAClickOnItsWords("catalogue");
    Click("X");
    EXPECT_FALSE(Showing(popups.auctionScreen.Get()));
    Click("AUCTIONS");

    // A fee the coins do not cover: the popup explains and its button closes it.
    const int coins = Storage().CoinsAmount();
    Storage().SetCoinsAmount(0);
    Click(AuctionPanel::kSignIn);
    ASSERT_TRUE(Showing(popups.cashScreen.Get()));
    ExpectEveryLabelledButtonTakesAClickOnItsWords("fee popup");
    Click("OK");
    EXPECT_FALSE(Showing(popups.cashScreen.Get()));
    Storage().SetCoinsAmount(coins);

    Click(AuctionPanel::kSignIn);
    const std::optional<AuctionDetail>& auction = AuctionManager::Instance().currAuctionDetail;
    ASSERT_TRUE(auction && auction->auctionPoint) << "the row's button signs in";
    EXPECT_FALSE(Showing(popups.auctionScreen.Get()));

    AuctionPoint& site = *auction->auctionPoint;
    site.OnReachPoint();
    world.Step();
    AuctionUi& screens = *popups.auctionUi;
    ASSERT_TRUE(Showing(screens.startScreen.Get()));
    ExpectEveryLabelledButtonTakesAClickOnItsWords("start screen");
    Click("START");
    world.StepSeconds(2.5);
    ASSERT_TRUE(Showing(screens.auctionScreen.Get()));
    ExpectEveryLabelledButtonTakesAClickOnItsWords("bidding");

    Click("+10");
    Click("+1");
    Click("-10");
    Click("+5");
    EXPECT_EQ(screens.amountInPlayerBid, 6) << "each raise button answers";
    world.StepSeconds(0.5);
    ASSERT_FALSE(site.PlayerLeads());
    Click("BID");
    EXPECT_TRUE(site.PlayerLeads()) << "the bid button answers";
    Click("LEAVE");
    world.StepSeconds(3.0);
    EXPECT_FALSE(Showing(screens.auctionScreen.Get()));

    popups.shopScreen->gameObject().SetActive(true);
    world.Step();
    ExpectEveryLabelledButtonTakesAClickOnItsWords("shop");
    Click("X");
    EXPECT_FALSE(Showing(popups.shopScreen.Get()));
}

}  // namespace
