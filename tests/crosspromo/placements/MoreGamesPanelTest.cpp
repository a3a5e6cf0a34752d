/*
 * Exercises the more-games panel: a row of tiles built from a template, each holding one promoted
 * app, behind an overlay that opens only on some requests. The fixture registers the tile template
 * and a switchable network state, waits for the service's catalogue, fills its cache and wires a
 * panel with three tiles. The single test then follows one session from uncounted requests through
 * opening, cycling, pressing and installing to closing. Its steps build on each other: the request
 * counter, the selected tile and the cache size all carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "crosspromo/placements/CreativeReport.h"
#include "crosspromo/placements/MG_Manager.h"
#include "crosspromo/placements/MoreGame.h"
#include "engine/app/NetworkReachability.h"
#include "tests/crosspromo/placements/PlacementsFixture.h"

namespace {

// The panel receives this name in moreGameReff, so it must match the name the template is
// registered under.
constexpr const char* kTileTemplate = "Tests/MoreGameTile";

class MoreGamesPanelTest : public ::testing::Test {
protected:
    MoreGamesPanelTest() {
        engine::Engine& engine = game.world().engine();
        engine.resources().RegisterTemplate(kTileTemplate, [](engine::Scene& scene) -> engine::GameObject& {
            engine::GameObject& tile = engine::ui::CreateElement(scene, "Tile").gameObject();
            // Inside this lambda game is the tile's own component and hides nothing that could be
            // reached, since the fixture is not captured.
            auto& game = tile.AddComponent<MoreGame>();
            game.select = &engine::ui::CreateElement(scene, "Select", &tile.transform()).gameObject();
            // The selection mark starts hidden, so a new tile does not look selected before the
            // panel picks one.
            game.select->SetActive(false);
            engine::GameObject& icon =
                engine::ui::CreateElement(scene, "Icon", &tile.transform()).gameObject();
            game.productIcon = &icon.AddComponent<engine::ui::Image>();
            return tile;
        });
        // The override reads the network member at each query, so a test goes offline or online
        // just by assigning to it.
        reachability = &engine.services().Register(std::make_unique<engine::NetworkReachabilityOverride>(
            engine::NetworkReachabilityOverride{[this] { return network; }}));

        game.AddService();
        EXPECT_TRUE(game.world().StepUntil([&] { return game.service->CanAdsShow(); }));
        // Caching follows the wait because the service has apps to cache only once its catalogue
        // is there. The tiles take their apps from this cache.
        game.service->CacheAllAds();
        engine::GameObject& object =
            engine::ui::CreateElement(game.world().scene(), "MoreGames").gameObject();
        panel = &object.AddComponent<MG_Manager>();
        group = &object.AddComponent<engine::ui::CanvasGroup>();
        SetOverlayShown(*group, false);
        panel->canvasGroup = group;
        panel->videoPlayer = &object.AddComponent<engine::video::VideoPlayer>();
        panel->anim = game.AddAnimation(object, false).animator;
        panel->adsPanel = &engine::ui::CreateElement(game.world().scene(), "Tiles", &object.transform());
        panel->moreGameReff = kTileTemplate;
        // Three tiles and a threshold of three are separate settings that happen to be equal. The
        // first sets the length of the row, the second how many counted requests open the panel.
        panel->adsLimit = 3;
        panel->moreGameMinimumLevel = 3;
    }
    ~MoreGamesPanelTest() override {
        // The override's callback points into this fixture, and network is destroyed before game,
        // whose engine holds the service. Removing it here keeps the callback from outliving what
        // it reads.
        game.world().engine().services().Remove<engine::NetworkReachabilityOverride>();
    }

    MoreGame& Tile(int index) { return *panel->moreGames.at(static_cast<std::size_t>(index)); }
    // An empty row counts as false, so a wait on this cannot succeed before the tiles exist.
    bool AllTilesHoldApps() {
        for (const auto& tile : panel->moreGames) {
            if (!tile->ad_data) return false;
        }
        return !panel->moreGames.empty();
    }
    // The one selected tile, or -1 when none or more than one is.
    int Selected() {
        // A second selected tile turns the answer into -1, so an expected index also proves that
        // no other tile is selected.
        int selected = -1;
        for (const auto& tile : panel->moreGames) {
            if (!tile->isSelected) continue;
            if (selected != -1) return -1;
            selected = tile->index;
        }
        return selected;
    }

    testing_support::PlacementsFixture game;
    engine::NetworkReachability network = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    engine::NetworkReachabilityOverride* reachability = nullptr;
    MG_Manager* panel = nullptr;
    engine::ui::CanvasGroup* group = nullptr;
};

// Every third request made online with an app in a tile opens the panel; its videos then play tile 1, 2,
// 0, 1 ... as each ends, a press jumps to a tile, install opens the selected app, and closing gives the
// watched tiles new apps.
TEST_F(MoreGamesPanelTest, OpensOnEveryThirdOnlineRequestAndCyclesThroughItsTiles) {
    panel->Show_MoreGameAd();
    EXPECT_EQ(panel->currentLevel, 0) << "not counted while no tile holds an app";
    panel->InitMG_Ads();
    ASSERT_EQ(panel->moreGames.size(), 3u);
    EXPECT_EQ(Tile(2).gameObject().name(), "2");
    ASSERT_TRUE(game.world().StepUntil([&] { return AllTilesHoldApps(); }));
    EXPECT_TRUE(panel->iscashed);

    network = engine::NetworkReachability::NotReachable;
    panel->Show_MoreGameAd();
    EXPECT_EQ(panel->currentLevel, 0) << "not counted offline";
    network = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    // Neither the request without apps nor the offline one counted, so these two bring the counter
    // to 2 and the panel stays hidden. The next one makes 3 and opens it.
    panel->Show_MoreGameAd();
    panel->Show_MoreGameAd();
    EXPECT_FALSE(IsOverlayShown(*group));
    panel->Show_MoreGameAd();
    ASSERT_TRUE(IsOverlayShown(*group));
    EXPECT_EQ(Selected(), 1) << "the tile second in the row starts";
    // A copy of the app is taken, since the tile swaps its app when the panel closes.
    const kiv::Ad_Details_Loaded first = *Tile(1).ad_data;
    ASSERT_FALSE(game.analytics->events.empty());
    std::string label = first.label;
    std::replace(label.begin(), label.end(), ' ', '_');
    // This panel reports in its own layout: the kind, then the label joined to the creative's
    // number, then "Show". The single-ad placements put kind and number together first and the
    // label last.
    EXPECT_EQ(game.analytics->events.back(),
              std::make_tuple(std::string("VideoMoreGames"), label + std::to_string(first.creativeIndex),
                              std::string("Show")));
    EXPECT_EQ(
        game.AppsFlyerCalls("recordCrossPromoteImpression").back()["args"]["parameters"]["custom_param"],
        "val2");

    // No input happens between these waits; the selection moves as each video ends. From tile 1 it
    // goes to 2 and then wraps round to 0, so by now all three have been watched.
    ASSERT_TRUE(game.world().StepUntil([&] { return Selected() == 2; }));
    ASSERT_TRUE(game.world().StepUntil([&] { return Selected() == 0; }));
    Tile(2).OnButtonPress();
    EXPECT_EQ(Selected(), 2) << "a press jumps to its tile and leaves only it selected";
    panel->OpenUrl();
    // The store link is not opened within the call itself, so the world runs on before the list is
    // read.
    game.world().StepSeconds(0.5);
    ASSERT_EQ(game.world().openedUrls().size(), 1u);
    // The question mark ends the compared prefix, so the app id has to match in full and not
    // merely begin alike.
    EXPECT_TRUE(game.world().openedUrls()[0].starts_with("https://app.appsflyer.com/" +
                                                         CreativeReport::Of(*Tile(2).ad_data).appId + "?"))
        << game.world().openedUrls()[0];
    EXPECT_EQ(game.AppsFlyerCalls("attributeAndOpenStore").back()["args"]["parameters"]["custom_para"],
              "VideoMoreGames");

    // Each watched tile lets its app go and takes a new one from the service's cache.
    ASSERT_TRUE(game.world().StepUntil([&] { return game.service->moreGames_Ads.size() >= 3; }));
    // The wait above guarantees at least three cached apps, which is what closing takes: tiles 1,
    // 2 and 0 were all watched and each draws one. It also keeps the unsigned subtraction below
    // from wrapping.
    const std::size_t cached = game.service->moreGames_Ads.size();
    panel->CloseAd();
    EXPECT_FALSE(IsOverlayShown(*group));
    EXPECT_EQ(Selected(), -1);
    EXPECT_EQ(game.service->moreGames_Ads.size(), cached - 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Tile(i).isWatched) << i;
    // The world is not stepped after CloseAd, so the tiles must have been refilled within that
    // call.
    EXPECT_TRUE(AllTilesHoldApps());
}

}  // namespace
