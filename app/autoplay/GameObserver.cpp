/*
 * Answers questions about the running game by looking things up in the scene or the preference
 * store on each call; the observer holds no state beyond its two references. The auction queries
 * build on each other: AuctionInProgress supplies the detail from which the status key and the
 * site are derived, and AuctionScreens supplies the object whose screens and texts the
 * live-auction queries read. The street queries either copy the whole graph into a StreetMap or
 * pick one node and return its position and arrival point. Absence comes back as null, nullopt, an
 * empty container, zero or false, so callers must check before using a result.
 */
#include "app/autoplay/GameObserver.h"

#include <limits>
#include <map>

#include "app/autoplay/Steering.h"
#include "app/autoplay/UiLocator.h"
#include "content/world/StreetGraph.h"
#include "content/world/StreetNode.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/player/FirstPersonController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/VehicleController.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionPanel.h"
#include "game/auction/AuctionPoint.h"
#include "game/auction/AuctionScreen.h"
#include "game/auction/AuctionUi.h"
#include "game/common/PlayerManager.h"
#include "game/guide/GameGuide.h"
#include "game/player/vehicles/IdleVehicle.h"
#include "game/shop/ShopScreen.h"
#include "game/storage/Collectable.h"
#include "game/storage/DataManager.h"
#include "game/storage/StorageItemPack.h"
#include "game/storage/interaction/RaySystem.h"

namespace app::autoplay {

namespace {
// The HUD's coin counter: the pill and the number in it.
constexpr std::string_view kCoinCounter = "Top Coins";

// A text that is missing or not active in the hierarchy yields nullopt, so a number left over on a
// hidden screen is not taken for a current one.
std::optional<int> NumberIn(const engine::ui::Text* text) {
    if (text == nullptr || !text->gameObject().activeInHierarchy()) return std::nullopt;
    return FirstNumber(PlainText(text->text()));
}

// The site entrance whose arrival point lies nearest `point` on the level; null when the streets have none.
const content::StreetNode* NearestSiteEntrance(const content::StreetGraph& graph, const glm::vec3& point) {
    const content::StreetNode* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const engine::Ref<content::StreetNode>& node : graph.nodes) {
        // Empty references in the graph's list are skipped along with nodes of other kinds.
        if (!node || node->kind != content::StreetNodeKind::SiteEntrance) continue;
        const float distance = LevelDistance(node->arrivalPoint, point);
        // The strict comparison keeps the node listed first when two are equally far.
        if (distance < best) {
            best = distance;
            nearest = node.Get();
        }
    }
    return nearest;
}
}  // namespace

// Null counts as not showing, so callers can pass the result of a reference's Get() without
// checking it first.
bool GameObserver::Showing(const engine::GameObject* screen) {
    return screen != nullptr && screen->activeInHierarchy();
}

// Nullopt means either that the counter could not be read or that its text holds no number.
// Callers should not treat it as zero coins.
std::optional<int> GameObserver::Coins() const {
    const std::optional<std::string> text = m_Ui.ReadText(kCoinCounter);
    return text ? FirstNumber(*text) : std::nullopt;
}

// Returns the first walker that is both enabled and accepting control. A body that is still in the
// scene but has had control taken away gives null.
const engine::Transform* GameObserver::WalkingBody() const {
    for (const auto* walker : m_Engine.scenes().FindObjectsOfType<engine::FirstPersonController>()) {
        if (walker->isActiveAndEnabled() && walker->canControl()) return &walker->transform();
    }
    return nullptr;
}

// Hidden panels are left out, so a row's index is not an index into auctionPanels: with only
// panels 0 and 2 showing, row 1 describes panel 2.
std::vector<CatalogueRow> GameObserver::CatalogueRows() const {
    std::vector<CatalogueRow> rows;
    const auto* screen = m_Engine.scenes().FindObjectOfType<AuctionScreen>();
    if (screen == nullptr) return rows;
    for (const engine::Ref<AuctionPanel>& panel : screen->auctionPanels) {
        if (!panel || !panel->gameObject().activeInHierarchy()) continue;
        CatalogueRow row;
        if (panel->auctionTitle) row.title = PlainText(panel->auctionTitle->text());
        row.openingPrice = NumberIn(panel->openingPrice.Get());
        // A row whose button is missing or hidden is still listed, with a null button and an empty
        // label, so test the pointer before tapping.
        if (engine::Transform* button = panel->button.Get();
            button != nullptr && button->gameObject().activeInHierarchy()) {
            // The cast gives null for a transform that is not a RectTransform, in which case the
            // label below can be filled while the button stays null.
            row.button = dynamic_cast<engine::ui::RectTransform*>(button);
            row.buttonLabel = m_Ui.ReadText(button->gameObject()).value_or("");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The flag and the detail are tested separately because the detail is dereferenced below. The
// pointer refers to what the manager holds, not to a copy, so ask again instead of keeping it.
const AuctionDetail* GameObserver::AuctionInProgress() const {
    const auto* manager = m_Engine.scenes().FindObjectOfType<AuctionManager>(true);
    if (manager == nullptr || !manager->isAuctionInProgress || !manager->currAuctionDetail) return nullptr;
    return &*manager->currAuctionDetail;
}

std::optional<std::string> GameObserver::StatusKeyInProgress() const {
    const AuctionDetail* detail = AuctionInProgress();
    if (detail == nullptr) return std::nullopt;
    // The key comes from AuctionManager's own function instead of being rebuilt here, so both
    // sides keep agreeing if its format changes.
    return AuctionManager::StatusKey(*detail);
}

int GameObserver::GuideLevel() const {
    // A level never stored reads as 0.
    return m_Engine.prefs().GetInt(GameGuide::kGuideLevelKey, 0);
}

std::string GameObserver::StoredStatus(std::string_view key) const {
    // With this default, a caller cannot tell a key that was never stored from one that holds
    // "Unsigned".
    return m_Engine.prefs().GetString(key, "Unsigned");
}

// A non-null result does not mean that an auction screen is up; the queries below therefore also
// test the particular screen or text they need.
const AuctionUi* GameObserver::AuctionScreens() const {
    return m_Engine.scenes().FindObjectOfType<AuctionUi>(true);
}

bool GameObserver::StartScreenShowing() const {
    const AuctionUi* screens = AuctionScreens();
    return screens != nullptr && Showing(screens->startScreen.Get());
}

bool GameObserver::AuctionScreenShowing() const {
    const AuctionUi* screens = AuctionScreens();
    return screens != nullptr && Showing(screens->auctionScreen.Get());
}

bool GameObserver::LoseScreenShowing() const {
    const AuctionUi* screens = AuctionScreens();
    return screens != nullptr && Showing(screens->loseScreen.Get());
}

// Read from the displayed text through NumberIn, so it is nullopt while that text is hidden or
// contains no number.
std::optional<int> GameObserver::HighestBid() const {
    const AuctionUi* screens = AuctionScreens();
    return screens != nullptr ? NumberIn(screens->highestBidTxt.Get()) : std::nullopt;
}

// This is the player's bid text as displayed, not a value taken from the auction's state, and it
// is nullopt under the same conditions as HighestBid.
std::optional<int> GameObserver::SelectedRaise() const {
    const AuctionUi* screens = AuctionScreens();
    return screens != nullptr ? NumberIn(screens->playerBidTxt.Get()) : std::nullopt;
}

StreetMap GameObserver::Streets() const {
    StreetMap map;
    const auto* graph = m_Engine.scenes().FindObjectOfType<content::StreetGraph>(true);
    if (graph == nullptr) return map;
    // Maps each scene node to its index in the StreetMap. All nodes must be added before any are
    // joined, because Connect ignores an index that does not exist yet.
    std::map<const content::StreetNode*, int> indices;
    for (const engine::Ref<content::StreetNode>& node : graph->nodes) {
        if (node) indices[node.Get()] = map.AddNode(node->gameObject().name(), node->transform().position());
    }
    for (const auto& [node, index] : indices) {
        for (const engine::Ref<content::StreetNode>& neighbour : node->neighbours) {
            // A neighbour that is empty or absent from the graph's own list has no index and is
            // skipped. Connect links both ways and drops repeats, so a street listed at one end or
            // at both gives the same result.
            if (const auto found = indices.find(neighbour.Get()); found != indices.end())
                map.Connect(index, found->second);
        }
    }
    return map;
}

// Looks for the street node in front of the site in falling order of certainty: by the name of the
// site object or one of its ancestors, by the place name in the sign-in details, then by distance.
// Nullopt is returned only when no auction is in progress or it has no auction point.
std::optional<SiteDestination> GameObserver::SiteOfAuctionInProgress() const {
    const AuctionDetail* detail = AuctionInProgress();
    if (detail == nullptr || !detail->auctionPoint) return std::nullopt;
    const AuctionPoint& site = *detail->auctionPoint;
    // The trigger object's position is preferred; the site's own position stands in when there is
    // no trigger object.
    const glm::vec3 volume =
        site.triggerObj ? site.triggerObj->transform().position() : site.transform().position();
    // This is already a usable answer, with the volume as both entrance and arrival. It is
    // returned unchanged when there is no graph or no matching node.
    SiteDestination destination{site.gameObject().name(), volume, volume};
    const auto* graph = m_Engine.scenes().FindObjectOfType<content::StreetGraph>(true);
    if (graph == nullptr) return destination;
    // The node in front of the site: the one named after it, else the site entrance nearest its volume.
    const auto named = [graph](std::string_view name) -> const content::StreetNode* {
        for (const engine::Ref<content::StreetNode>& node : graph->nodes) {
            // Nodes without a destination are passed over, otherwise an empty name being looked up
            // would match the first of them.
            if (node && !node->destination.empty() && node->destination == name) return node.Get();
        }
        return nullptr;
    };
    const content::StreetNode* entrance = nullptr;
    // The climb starts at the site itself and stops at the first match, so the closest ancestor
    // wins. For a site "Gate" beneath "Depot", a node for "Gate" is taken before one for "Depot".
    for (const engine::Transform* at = &site.transform(); at != nullptr && entrance == nullptr;
         at = at->parent())
        entrance = named(at->gameObject().name());
    if (entrance == nullptr) entrance = named(detail->signInDetails.placeName);
    if (entrance == nullptr) entrance = NearestSiteEntrance(*graph, volume);
    if (entrance == nullptr) return destination;
    // The node's destination replaces the site object's name, which remains only when the node has
    // none, as can happen with an entrance found by distance.
    destination.siteName = entrance->destination.empty() ? destination.siteName : entrance->destination;
    destination.entrance = entrance->transform().position();
    destination.arrival = entrance->arrivalPoint;
    return destination;
}

// The returned name is the one asked for, while both positions come from the node the graph finds
// for it. No graph and no such node both give nullopt.
std::optional<SiteDestination> GameObserver::Destination(std::string_view name) const {
    const auto* graph = m_Engine.scenes().FindObjectOfType<content::StreetGraph>(true);
    const content::StreetNode* node = graph != nullptr ? graph->DestinationNode(name) : nullptr;
    if (node == nullptr) return std::nullopt;
    return SiteDestination{std::string(name), node->transform().position(), node->arrivalPoint};
}

// There is no distance limit, so even a far-off entrance is returned. Its name is copied as it
// stands and may be empty, since entrances are chosen by kind and not by name.
std::optional<SiteDestination> GameObserver::SiteNear(const glm::vec3& point) const {
    const auto* graph = m_Engine.scenes().FindObjectOfType<content::StreetGraph>(true);
    if (graph == nullptr) return std::nullopt;
    const content::StreetNode* nearest = NearestSiteEntrance(*graph, point);
    if (nearest == nullptr) return std::nullopt;
    return SiteDestination{nearest->destination, nearest->transform().position(), nearest->arrivalPoint};
}

// Unlike LookedAt, this does not require the ray system to be enabled, so the eye's pose can be
// read while looking at things is switched off.
const engine::Transform* GameObserver::Eye() const {
    const auto* player = m_Engine.scenes().FindObjectOfType<PlayerManager>(true);
    if (player == nullptr || !player->raySystem) return nullptr;
    return &player->raySystem->transform();
}

const engine::Transform* GameObserver::LookedAt() const {
    const auto* player = m_Engine.scenes().FindObjectOfType<PlayerManager>(true);
    // The enabled check keeps an object remembered by a ray system that is now switched off from
    // being reported as looked at.
    if (player == nullptr || !player->raySystem || !player->raySystem->isActiveAndEnabled()) return nullptr;
    return player->raySystem->previousObject.Get();
}

const Collectable* GameObserver::HeldItem() const {
    const auto* player = m_Engine.scenes().FindObjectOfType<PlayerManager>(true);
    if (player == nullptr || !player->objectHolder) return nullptr;
    // The search runs upward from the holder's object, so it finds a Collectable on that object or
    // on one of its ancestors, not on its children.
    return player->objectHolder->gameObject().GetComponentInParent<Collectable>();
}

// Items come pack by pack in list order, not by distance, so a caller that wants the closest one
// has to compare them itself.
std::vector<const Collectable*> GameObserver::LooseItems() const {
    std::vector<const Collectable*> items;
    for (const auto* pack : m_Engine.scenes().FindObjectsOfType<StorageItemPack>()) {
        for (const engine::Ref<Collectable>& item : pack->collectable) {
            const Collectable* live = item.Get();
            // A stowed item has its collider off; an unopened unit's items are not in the world yet.
            if (live == nullptr || !live->gameObject().activeInHierarchy() || !live->col ||
                !live->col->enabled())
                continue;
            items.push_back(live);
        }
    }
    return items;
}

// Accepting control is the sole test here, so a vehicle that exists but is not being driven is
// passed over.
const engine::VehicleController* GameObserver::DrivenVehicle() const {
    for (const auto* vehicle : m_Engine.scenes().FindObjectsOfType<engine::VehicleController>()) {
        if (vehicle->canControl()) return vehicle;
    }
    return nullptr;
}

const IdleVehicle* GameObserver::ParkedVehicle() const {
    return m_Engine.scenes().FindObjectOfType<IdleVehicle>();
}

std::size_t GameObserver::StockCount() const {
    const auto* data = m_Engine.scenes().FindObjectOfType<DataManager>(true);
    // Zero stands for a missing DataManager, a missing list and an empty list alike.
    return data != nullptr && data->collectables ? data->collectables->size() : 0;
}

bool GameObserver::ShopScreenShowing() const {
    const auto* shop = m_Engine.scenes().FindObjectOfType<ShopScreen>(true);
    // The object carrying ShopScreen is itself the screen, unlike the auction screens, which
    // AuctionUi refers to.
    return shop != nullptr && Showing(&shop->gameObject());
}

}  // namespace app::autoplay
