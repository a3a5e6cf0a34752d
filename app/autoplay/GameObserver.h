#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "app/autoplay/StreetMap.h"

class AuctionUi;
class Collectable;
class IdleVehicle;
struct AuctionDetail;

namespace engine {
class Engine;
class GameObject;
class Transform;
class VehicleController;
}  // namespace engine

namespace engine::ui {
class RectTransform;
}

namespace app::autoplay {

class UiLocator;

// One row of the auction catalogue as it reads on the screen.
struct CatalogueRow {
    std::string title;
    std::optional<int> openingPrice;  // from "Opening Price: <b>35$</b>"
    std::string buttonLabel;          // "SIGN IN" or "SIGN OUT"
    engine::ui::RectTransform* button = nullptr;
};

// Where the walk to the auction site goes.
struct SiteDestination {
    std::string siteName;
    glm::vec3 entrance{0.0f};  // the street waypoint in front of it
    glm::vec3 arrival{0.0f};   // a point inside its arrival volume
};

// The bot's eyes on the game beyond the plain interface: the HUD's coin counter, the catalogue's rows, the
// live auction's screens and texts, the walking player, the street graph and the stored statuses. It only
// reads the scene and the preference store; it never calls into the game's operations.
class GameObserver {
public:
    GameObserver(engine::Engine& engine, const UiLocator& ui) : m_Engine(engine), m_Ui(ui) {}

    // The HUD's coin counter.
    std::optional<int> Coins() const;

    // The walking player's body, while it is in the world and can be steered.
    const engine::Transform* WalkingBody() const;

    // The catalogue's rows that are showing, in catalogue order; empty while the catalogue is closed.
    std::vector<CatalogueRow> CatalogueRows() const;

    // The auction signed in to, while one is in progress.
    const AuctionDetail* AuctionInProgress() const;
    // The preference key under which that auction's status is stored.
    std::optional<std::string> StatusKeyInProgress() const;
    // The stored string under a key ("Unsigned" for a status never stored).
    std::string StoredStatus(std::string_view key) const;

    // The live auction's screens.
    const AuctionUi* AuctionScreens() const;
    bool StartScreenShowing() const;
    bool AuctionScreenShowing() const;
    bool LoseScreenShowing() const;
    std::optional<int> HighestBid() const;
    std::optional<int> SelectedRaise() const;

    // The streets as the bot plans on them (empty when the town has no street graph).
    StreetMap Streets() const;
    // The street entrance and arrival point of the site of the auction in progress.
    std::optional<SiteDestination> SiteOfAuctionInProgress() const;
    // The street entrance and arrival point of a named destination ("Pawn Shop", "ParkingSpot").
    std::optional<SiteDestination> Destination(std::string_view name) const;

    // The street entrance and arrival point of the auction site nearest a point (where the won unit's items
    // lie, say).
    std::optional<SiteDestination> SiteNear(const glm::vec3& point) const;

    // The first-person eye: where the look ray starts and where it points.
    const engine::Transform* Eye() const;
    // What the look ray rests on, while it rests on something.
    const engine::Transform* LookedAt() const;
    // The item in the player's hand, if any.
    const Collectable* HeldItem() const;
    // The items of the opened storage units that still lie in the world (not loaded into a trunk).
    std::vector<const Collectable*> LooseItems() const;
    // The vehicle the player drives, while at the wheel.
    const engine::VehicleController* DrivenVehicle() const;
    // The parked pickup, while one stands in the world.
    const IdleVehicle* ParkedVehicle() const;
    // The items a vehicle took aboard when it was entered (the shop's stock).
    std::size_t StockCount() const;
    bool ShopScreenShowing() const;
    // The tutorial level reached, as stored.
    int GuideLevel() const;

private:
    static bool Showing(const engine::GameObject* screen);

    engine::Engine& m_Engine;
    const UiLocator& m_Ui;
};

}  // namespace app::autoplay
