#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StorageItemPack;

// A storage unit at an auction site. Its object also carries the unit's door (an IDoorSystem); opening the
// door creates the contents of the auction in progress inside the unit, closing it destroys them.
class StorageRoom : public engine::Component {
public:
    // The contents currently inside, or empty.
    engine::Ref<StorageItemPack> auctionItems;

    // Opens (true) or closes (false) the door over 2 s, creating or destroying the contents.
    void ShutterState(bool state);
    // The bidding starts: the items become physical and are priced for good.
    void ActivateStorageItem();
    // Creates the contents once; nothing while they exist.
    void SpawnItems();
    // Opens the door over the contents of `contentsTemplate`, made now (those already inside stay), with no
    // auction in progress: a won unit put back on a later launch. Returns them, or null when they cannot
    // be made.
    StorageItemPack* ReopenWith(const std::string& contentsTemplate);
    void DestoryItems();
    // A won auction: the contents now belong to the player. The unit lets go of them, so a later auction
    // here gets contents of its own and never re-prices or destroys the items already won.
    void HandOverItems();

private:
    void SpawnContents(const std::string& contentsTemplate);
};
