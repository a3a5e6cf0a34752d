#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "sdk/core/singleton/Singleton.h"

class Collectable;
class StorageItemPack;

namespace engine {
class Transform;
}

// Keeps a paid purchase from being lost: when a unit is won, which items it holds and the prices drawn for
// them are stored with the purchase ("WonUnit/<auction>"), each sale takes its item off, and a game that
// quit or crashed before everything was sold finds the rest again on its next launch, in the won unit with
// its door open, priced as they were. This is no general save: nothing else of the game is kept.
class WonUnitKeeper : public VelmoraSDKSlim::Singleton<WonUnitKeeper> {
public:
    static constexpr const char* kKeyPrefix = "WonUnit/";

    // The auction named `auctionName` was won and paid for: the pack's items, as priced now, are the
    // purchase.
    void RecordPurchase(const std::string& auctionName, StorageItemPack& pack);
    // The item was sold: it is no longer part of its purchase.
    void ItemSold(const Collectable& item);
    // The game put the pack away (its unit closed over it): its purchase is over.
    void PackDiscarded(const StorageItemPack& pack);

    // Puts every stored purchase back in its unit; run on the first frame, once the catalogue is loaded.
    void RestorePurchases();
    // Where the items of a purchase still being sold lie (its pack, in the won unit), or null.
    engine::Transform* UnsoldPack() const;

protected:
    void Start() override;

private:
    struct KeptItem {
        std::string name;
        int price = 0;
    };
    struct Purchase {
        engine::Ref<StorageItemPack> pack;
        std::map<std::size_t, KeptItem> unsold;  // by the item's place in its pack
    };

    void Store(const std::string& auctionName, const Purchase& purchase);
    bool Restore(const std::string& auctionName, const std::string& stored);

    // The purchases still being sold, by auction name.
    std::map<std::string, Purchase, std::less<>> m_Purchases;
};
