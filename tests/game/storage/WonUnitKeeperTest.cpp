#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionPoint.h"
#include "game/storage/Collectable.h"
#include "game/storage/DataManager.h"
#include "game/storage/StorageItemPack.h"
#include "game/storage/StorageRoom.h"
#include "game/storage/WonUnitKeeper.h"
#include "tests/support/TempDirectory.h"

namespace {

constexpr const char* kContentsPath = "Contents/Test Unit";
constexpr const char* kAuctionName = "Maple Lane";
const std::vector<std::string> kItemNames{"Old Tire", "Vase", "Ring"};

// One launch of the game on a data folder that outlives it: an auction whose site has a unit filled from a
// three-item contents template, and the keeper of won units.
class Launch {
public:
    explicit Launch(const std::filesystem::path& dataDirectory) {
        engine::EngineConfig config;
        config.dataDirectory = dataDirectory;
        config.assetsDirectory = LOCKUP_SOURCE_ASSETS_DIR;
        config.seed = ++s_Launches;  // every launch draws other prices
        m_Engine = std::make_unique<engine::Engine>(std::move(config));
        m_Engine->resources().RegisterTemplate(
            kContentsPath, [](engine::Scene& scene) -> engine::GameObject& {
                engine::GameObject& root = scene.CreateGameObject("Contents");
                auto& pack = root.AddComponent<StorageItemPack>();
                for (const std::string& name : kItemNames) {
                    engine::GameObject& object = scene.CreateGameObject(name, &root.transform());
                    object.AddComponent<engine::Rigidbody>();
                    object.AddComponent<engine::BoxCollider>();
                    auto& item = object.AddComponent<Collectable>();
                    item.itemDetails.itemName = name;
                    pack.collectable.emplace_back(&item);
                }
                return root;
            });
        engine::Scene& scene = m_Engine->scenes().CreateScene("Game");
        m_Room = &scene.CreateGameObject("Unit").AddComponent<StorageRoom>();
        AuctionPoint& site = scene.CreateGameObject("Site").AddComponent<AuctionPoint>();
        site.storageRoom = m_Room;
        m_Auction.signInDetails.placeName = kAuctionName;
        m_Auction.auctionItems = kContentsPath;
        m_Auction.auctionPoint = &site;
        scene.CreateGameObject("AuctionManager").AddComponent<AuctionManager>().auctionDetail = {m_Auction};
        scene.CreateGameObject("WonUnitKeeper").AddComponent<WonUnitKeeper>();
        Step();
    }

    void Step() { m_Engine->Frame(1.0 / 60.0); }

    // The bidding at the unit, won: the contents are priced and paid for.
    void Win() {
        AuctionManager::Instance().currAuctionDetail = m_Auction;
        m_Room->ShutterState(true);
        m_Room->ActivateStorageItem();
        WonUnitKeeper::Instance().RecordPurchase(m_Auction.signInDetails.placeName, *m_Room->auctionItems);
        AuctionManager::Instance().currAuctionDetail.reset();
        Step();
    }

    void Sell(std::size_t slot) {
        DataManager::Instance().RemoveCollectable(*m_Room->auctionItems->collectable[slot]);
        Step();
    }

    // The price of each item in the unit, -1 for one that is gone; empty when the unit holds nothing.
    std::vector<int> Prices() const {
        std::vector<int> prices;
        if (!m_Room->auctionItems) return prices;
        for (const engine::Ref<Collectable>& item : m_Room->auctionItems->collectable)
            prices.push_back(item ? item->itemDetails.itemPrice : -1);
        return prices;
    }

    bool Stored() const { return m_Engine->prefs().HasKey(std::string("WonUnit/") + kAuctionName); }

private:
    static inline std::uint64_t s_Launches = 0;
    std::unique_ptr<engine::Engine> m_Engine;
    StorageRoom* m_Room = nullptr;
    AuctionDetail m_Auction;
};

// Paid for, then the game ended before the load was sold: on the next launch the unsold items are back in
// the unit at the prices drawn when it was won, and each sale takes its item off the stored purchase.
TEST(WonUnitKeeperTest, AWonUnitsUnsoldItemsComeBackAtTheirPricesUntilSold) {
    testing_support::TempDirectory data;
    std::vector<int> paidFor;
    {
        Launch first(data.path());
        first.Win();
        paidFor = first.Prices();
        ASSERT_EQ(paidFor.size(), 3u);
        first.Sell(1);
    }
    {
        Launch second(data.path());
        EXPECT_EQ(second.Prices(), (std::vector<int>{paidFor[0], -1, paidFor[2]}));
        second.Sell(0);
    }
    {
        Launch third(data.path());
        EXPECT_EQ(third.Prices(), (std::vector<int>{-1, -1, paidFor[2]}));
        third.Sell(2);
        EXPECT_FALSE(third.Stored()) << "a purchase sold out is gone from the store";
    }
    Launch fourth(data.path());
    EXPECT_TRUE(fourth.Prices().empty());
}

}  // namespace
