#pragma once

#include <optional>
#include <string>

#include "app/autoplay/AutoplayStep.h"
#include "app/autoplay/steps/Tapping.h"

namespace engine::ui {
class RectTransform;
}

namespace app::autoplay {

// Before signing in, makes sure the coins pay for an auction, as a player short of coins does: with the
// catalogue open and no opening price the coins cover, it closes the catalogue, presses the HUD's rewarded
// button ("+200 FREE"), watches the video to its end (the ad watcher sees it through), waits for the coins
// and opens the catalogue again. While that button cools down from an earlier video, the coins are left to
// the catalogue's cash popup, which the sign-in step asks.
class EarnCoinsStep : public AutoplayStep {
public:
    static constexpr const char* kCatalogue = "AuctionScreen";
    static constexpr const char* kCatalogueClose = "X";
    static constexpr const char* kCoolDownShade = "Cool Down";

    std::string_view name() const override { return "earn coins"; }
    double timeLimit() const override { return 60.0; }
    StepOutcome Update(BotContext& context) override;
    std::string WaitingFor() const override;

private:
    enum class Stage { Looking, ClosingCatalogue, PressingVideo, OpeningCatalogue };

    StepOutcome Look(BotContext& context, int coins);
    void PressVideo(BotContext& context, int coins);

    Stage m_Stage = Stage::Looking;
    RepeatedTap m_CatalogueTap{2.0};
    RepeatedTap m_VideoTap{2.0};
    std::optional<double> m_RowsSeenAt;
    // The coins before the video and what its button offers.
    int m_CoinsBefore = 0;
    std::optional<int> m_Reward;
    std::string m_ButtonLabel;
};

// The HUD's rewarded button while it shows, and whether its cool-down shade covers it.
engine::ui::RectTransform* HudVideoButton(BotContext& context);
bool IsCoolingDown(const engine::ui::RectTransform& button);

}  // namespace app::autoplay
