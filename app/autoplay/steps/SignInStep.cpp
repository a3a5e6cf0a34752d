#include "app/autoplay/steps/SignInStep.h"

#include <limits>
#include <vector>

#include "app/autoplay/BotContext.h"
#include "app/autoplay/GameObserver.h"
#include "app/autoplay/UiLocator.h"
#include "game/auction/AuctionDetail.h"
#include "game/auction/AuctionManager.h"

namespace app::autoplay {

namespace {

// The cheapest unsigned row whose opening price `takes` (the first of equal ones).
template <class Takes>
std::optional<std::size_t> CheapestSignInRow(const std::vector<CatalogueRow>& rows, Takes takes) {
    std::optional<std::size_t> cheapest;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CatalogueRow& row = rows[i];
        if (row.button == nullptr || !EqualsIgnoringCase(row.buttonLabel, SignInStep::kSignIn)) continue;
        if (!row.openingPrice || !takes(*row.openingPrice)) continue;
        if (!cheapest || *row.openingPrice < *rows[*cheapest].openingPrice) cheapest = i;
    }
    return cheapest;
}

}  // namespace

std::optional<std::size_t> CheapestAffordableRow(const std::vector<CatalogueRow>& rows, int coins) {
    return CheapestSignInRow(rows, [coins](int price) { return price <= coins - price; });
}

std::optional<std::size_t> CheapestUncoveredRow(const std::vector<CatalogueRow>& rows, int coins) {
    return CheapestSignInRow(rows, [coins](int price) { return price > coins; });
}

StepOutcome SignInStep::Update(BotContext& context) {
    const GameObserver& game = context.game();
    if (m_Choice) {
        const std::optional<int> coins = game.Coins();
        const std::optional<std::string> key = game.StatusKeyInProgress();
        if (key && coins && *coins == m_Choice->coinsBefore - m_Choice->fee) {
            AutoplaySummary& summary = context.summary();
            summary.auction = m_Choice->title;
            summary.fee = m_Choice->fee;
            summary.coinsStart = m_Choice->coinsBefore;
            summary.statusKey = *key;
            return StepOutcome::Done("signed in to " + m_Choice->title + " for " +
                                     std::to_string(m_Choice->fee) + ", " + std::to_string(*coins) +
                                     " coins left");
        }
        if (key) return StepOutcome::Running();  // the counter follows the payment
    } else if (const AuctionDetail* resumed = game.AuctionInProgress()) {
        // Signed in by an earlier run and taken up again at start: nothing to pay.
        AutoplaySummary& summary = context.summary();
        summary.auction = resumed->signInDetails.placeName;
        summary.fee = 0;
        summary.coinsStart = game.Coins().value_or(0);
        summary.statusKey = AuctionManager::StatusKey(*resumed);
        return StepOutcome::Done("took up " + summary.auction + ", signed in by an earlier run");
    }

    const std::vector<CatalogueRow> rows = game.CatalogueRows();
    if (rows.empty()) return StepOutcome::Running();
    const std::optional<int> coins = game.Coins();
    if (!coins) return StepOutcome::Running();
    if (!m_RowsSeenAt) m_RowsSeenAt = context.now();
    // A rewarded video asked for is seen through before anything else.
    if (m_CashVideo && GetCoinsFromTheCashPopup(context, rows, *coins)) return StepOutcome::Running();
    const std::optional<std::size_t> pick = CheapestAffordableRow(rows, *coins);
    if (!pick && context.now() - *m_RowsSeenAt < kAffordWait) return StepOutcome::Running();
    if (!pick && GetCoinsFromTheCashPopup(context, rows, *coins)) return StepOutcome::Running();
    if (!pick) {
        std::string prices;
        for (const CatalogueRow& row : rows) {
            prices += (prices.empty() ? "" : ", ") + row.title + " " +
                      (row.openingPrice ? std::to_string(*row.openingPrice) : "?") + " (" + row.buttonLabel +
                      ")";
        }
        return StepOutcome::Failed("no auction to sign in to with " + std::to_string(*coins) +
                                   " coins: " + prices);
    }
    const CatalogueRow& row = rows[*pick];
    if (m_Tap.Tap(context, row.button)) {
        m_Choice = Choice{row.title, *row.openingPrice, *coins};
        context.Log(name(), "tapped \"" + row.buttonLabel + "\" on " + row.title + " (opening price " +
                                std::to_string(*row.openingPrice) + ", " + std::to_string(*coins) +
                                " coins)");
    }
    return StepOutcome::Running();
}

bool SignInStep::GetCoinsFromTheCashPopup(BotContext& context, const std::vector<CatalogueRow>& rows,
                                          int coins) {
    UiLocator& ui = context.ui();
    if (ui.Find(kCashPopup) != nullptr) {
        // The video button answers only once a rewarded video is loaded, so it is tapped until one plays.
        const std::optional<int> reward = FirstNumber(ui.ReadText(kCashReward).value_or(""));
        engine::ui::RectTransform* video = ui.Find(kCashVideoButton);
        if (video == nullptr || !reward) {
            // No video is ready yet, so the popup only explains: it is closed and asked again a little later.
            if (m_CashVideo) return true;
            if (engine::ui::RectTransform* close = ui.Find(kCashClose);
                close != nullptr && m_PopupTap.Tap(context, close)) {
                context.Log(name(), "short of coins: the cash popup offers no video yet, closed it");
                m_AskedForCash.reset();
                m_ClosedEmptyPopup = context.now();
            }
            return true;
        }
        if (!m_CashVideo) m_CashVideo = CashVideo{coins, *reward};
        if (m_PopupTap.Tap(context, video)) {
            context.Log(name(),
                        "short of coins: tapped the cash popup's video for " + std::to_string(*reward));
        }
        return true;
    }
    if (m_CashVideo) {
        // The popup closes when the video has paid; the counter follows the reward.
        if (coins < m_CashVideo->coinsBefore + m_CashVideo->reward) return true;
        context.summary().rewardCoins += m_CashVideo->reward;
        ++context.summary().rewardSources[AutoplaySummary::kCashPopup];
        context.Log(name(), "the rewarded video paid " + std::to_string(m_CashVideo->reward) + ", " +
                                std::to_string(coins) + " coins");
        m_CashVideo.reset();
        m_AskedForCash.reset();
        m_RowsSeenAt = context.now();
        return true;
    }
    // A video takes a moment to load after the popup said none was ready.
    if (m_ClosedEmptyPopup && context.now() - *m_ClosedEmptyPopup < kPopupWait) return true;
    // The popup opens in the frames after the tap.
    if (m_AskedForCash) return context.now() - *m_AskedForCash < kPopupWait;
    // A row whose sign-in the coins do not cover opens the cash popup; one they cover would sign in.
    const std::optional<std::size_t> cheapest = CheapestUncoveredRow(rows, coins);
    if (!cheapest) return false;
    if (m_Tap.Tap(context, rows[*cheapest].button)) m_AskedForCash = context.now();
    return true;
}

std::string SignInStep::WaitingFor() const {
    if (!m_Choice) return "a catalogue row with a \"SIGN IN\" button that a tap reaches";
    return "the auction " + m_Choice->title + " to be in progress and the coins to drop by " +
           std::to_string(m_Choice->fee);
}

}  // namespace app::autoplay
