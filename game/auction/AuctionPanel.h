#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/auction/AuctionDetail.h"
#include "game/auction/AuctionStatus.h"

// One row of the auction catalogue: the auction's title, tier and opening price, and the button that signs
// in (paying the opening price) or signs out (the fee is kept). A row whose fee the coins do not cover is
// dimmed and says how many coins are missing.
class AuctionPanel : public engine::Component {
public:
    static constexpr const char* kSignIn = "SIGN IN";
    static constexpr const char* kSignOut = "SIGN OUT";

    engine::Ref<engine::ui::Text> auctionTitle;
    engine::Ref<engine::ui::Text> openingPrice;
    engine::Ref<engine::ui::Text> auctionStatusText;
    engine::Ref<engine::ui::Text> auctionLvl;
    // The row's button; its first child carries the label.
    engine::Ref<engine::Transform> button;
    // The row's auction, once shown.
    std::optional<AuctionDetail> auctionDetail;
    // The status last read.
    AuctionStatus auctionStatus = AuctionStatus::Unsigned;
    // The sign-in fee.
    int priceSignIn = 0;
    // Fades the row while its fee is out of reach; the fee line then says how many coins are missing.
    engine::Ref<engine::ui::CanvasGroup> dimmer;
    static constexpr float kDimmedAlpha = 0.45f;

    void Init(const AuctionDetail& auctionDetail);
    // Shows the stored status on the row.
    void UpdateState();
    // The row's button: sign in when unsigned, otherwise sign out.
    void SelectAuction();
    void SignInPriceDeduct();

protected:
    void Update() override;

private:
    // Writes the fee line, and dims the row and names the missing coins while an unsigned row's fee is out
    // of reach.
    void ShowAffordability(int coins);
    void SetButtonLabel(const char* label);
    void ShowStatusLabel(const char* text, const glm::vec4& color, bool show);
    void SignOut();

    int m_ShownCoins = -1;
};
