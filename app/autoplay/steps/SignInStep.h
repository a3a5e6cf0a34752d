#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayStep.h"
#include "app/autoplay/steps/Tapping.h"

namespace app::autoplay {

struct CatalogueRow;

// Signs in to the cheapest auction of the catalogue that the coins cover, by its row's "SIGN IN" button,
// and waits until the fee is paid and the auction is in progress. When the coins still cover none (the HUD's
// rewarded button cools down), it taps the cheapest anyway and, where the cash popup that opens offers a
// rewarded video, watches it for the coins.
class SignInStep : public AutoplayStep {
public:
    static constexpr const char* kSignIn = "SIGN IN";
    static constexpr const char* kCashPopup = "Briefcase Popup";
    static constexpr const char* kCashVideoButton = "Video Button";
    static constexpr const char* kCashReward = "Reward";
    static constexpr const char* kCashClose = "Close Button";

    std::string_view name() const override { return "sign in"; }
    double timeLimit() const override { return 30.0; }
    StepOutcome Update(BotContext& context) override;
    std::string WaitingFor() const override;

private:
    struct Choice {
        std::string title;
        int fee = 0;
        int coinsBefore = 0;
    };

    static constexpr double kPopupWait = 2.0;

    // The cash popup's rewarded video, asked for once per shortfall.
    struct CashVideo {
        int coinsBefore = 0;
        int reward = 0;
    };
    // True while the popup or its video is being dealt with; false when there is no help to be had.
    bool GetCoinsFromTheCashPopup(BotContext& context, const std::vector<CatalogueRow>& rows, int coins);

    RepeatedTap m_Tap{2.0};
    RepeatedTap m_PopupTap{2.0};
    std::optional<CashVideo> m_CashVideo;
    std::optional<double> m_AskedForCash;      // when the unaffordable row was tapped
    std::optional<double> m_ClosedEmptyPopup;  // when a popup with no video yet was closed
    std::optional<Choice> m_Choice;
    std::optional<double> m_RowsSeenAt;
};

// The coin counter may still be catching up with a grant when the catalogue opens: the coins are taken to
// cover none of its rows only once the rows have shown this long.
inline constexpr double kAffordWait = 3.0;

// The row to sign in to: the cheapest unsigned one whose opening price the coins cover twice, the sign-in and
// then a first bid at that price, without which the auction cannot be won (the first of equal ones); nothing
// when none is affordable.
std::optional<std::size_t> CheapestAffordableRow(const std::vector<CatalogueRow>& rows, int coins);
// The cheapest unsigned row whose sign-in the coins do not cover: a tap on it opens the cash popup.
std::optional<std::size_t> CheapestUncoveredRow(const std::vector<CatalogueRow>& rows, int coins);

}  // namespace app::autoplay
