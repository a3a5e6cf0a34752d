/*
 * Runs a cycle of stages around the HUD's rewarded video: look at the catalogue, close it, press
 * the video until the coin counter has risen by the reward, open the catalogue and look again. The
 * step finishes only from the looking stage, either because the coins suffice, an auction is
 * already running, or the HUD has no usable video. The cycle can repeat, so several videos may be
 * watched before the coins cover a row. Look reads the reward and label from the button, and
 * PressVideo relies on both.
 */
#include "app/autoplay/steps/EarnCoinsStep.h"

#include <vector>

#include "app/autoplay/BotContext.h"
#include "app/autoplay/GameObserver.h"
#include "app/autoplay/UiLocator.h"
#include "app/autoplay/steps/SignInStep.h"
#include "content/hud/RewardedVideoButton.h"
#include "content/interface/HudClockAndTab.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace app::autoplay {

// Looked up anew on each call rather than kept, and the result can be null, which Look tests for.
engine::ui::RectTransform* HudVideoButton(BotContext& context) {
    return context.ui().Find(content::kRewardedVideoButtonName);
}

// A shade that exists but is inactive, itself or through a parent, doesn't count as cooling down.
bool IsCoolingDown(const engine::ui::RectTransform& button) {
    const engine::Transform* shade = button.Find(EarnCoinsStep::kCoolDownShade);
    return shade != nullptr && shade->gameObject().activeInHierarchy();
}

StepOutcome EarnCoinsStep::Update(BotContext& context) {
    if (m_Stage == Stage::Looking && context.game().AuctionInProgress() != nullptr)
        return StepOutcome::Done("an auction is in progress already, its fee paid by an earlier run");
    const std::optional<int> coins = context.game().Coins();
    // Without a readable coin count no stage runs; the stage is kept and tried again on the next
    // update.
    if (!coins) return StepOutcome::Running();
    switch (m_Stage) {
        case Stage::Looking:
            return Look(context, *coins);
        case Stage::ClosingCatalogue:
            // No rows left is the sign that the catalogue has closed. The coins are noted here,
            // before the first tap on the video, so that the reward can be told from the rise of
            // the counter.
            if (context.game().CatalogueRows().empty()) {
                m_Stage = Stage::PressingVideo;
                m_CoinsBefore = *coins;
                return StepOutcome::Running();
            }
            if (engine::ui::RectTransform* catalogue = context.ui().Find(kCatalogue)) {
                // The search is confined to the catalogue's own object, so an "X" on another panel
                // isn't tapped.
                const auto close = context.ui().ButtonsLabelled(kCatalogueClose, &catalogue->gameObject());
                if (!close.empty())
                    m_CatalogueTap.Tap(context,
                                       static_cast<engine::ui::RectTransform*>(&close.front()->transform()));
            }
            return StepOutcome::Running();
        case Stage::PressingVideo:
            PressVideo(context, *coins);
            return StepOutcome::Running();
        case Stage::OpeningCatalogue:
            if (!context.game().CatalogueRows().empty()) {
                m_Stage = Stage::Looking;
                // Clearing the time gives the reopened catalogue a full kAffordWait of its own.
                m_RowsSeenAt.reset();
                return StepOutcome::Running();
            }
            m_CatalogueTap.Tap(context, context.ui().Find(content::kTabButtonName));
            return StepOutcome::Running();
    }
    return StepOutcome::Running();
}

StepOutcome EarnCoinsStep::Look(BotContext& context, int coins) {
    const std::vector<CatalogueRow> rows = context.game().CatalogueRows();
    if (rows.empty()) {
        // Closed meanwhile (a panel of the tutorial, a tap that went astray): open it again.
        m_Stage = Stage::OpeningCatalogue;
        return StepOutcome::Running();
    }
    // Stamped once per opening of the catalogue, not on each update, or the wait below would never
    // run out.
    if (!m_RowsSeenAt) m_RowsSeenAt = context.now();
    if (const std::optional<std::size_t> pick = CheapestAffordableRow(rows, coins)) {
        return StepOutcome::Done(std::to_string(coins) + " coins cover the sign-in and a first bid at " +
                                 rows[*pick].title);
    }
    // An affordable row ends the step at once, but a shortage is believed only after the rows have
    // shown for kAffordWait.
    if (context.now() - *m_RowsSeenAt < kAffordWait) return StepOutcome::Running();
    engine::ui::RectTransform* button = HudVideoButton(context);
    if (button != nullptr) {
        m_ButtonLabel = context.ui().ReadText(button->gameObject()).value_or("");
        // A label such as "+200 FREE" gives 200. Without a number there is no sum to wait for, so
        // the button is treated below as not to be had.
        m_Reward = FirstNumber(m_ButtonLabel);
    }
    if (button == nullptr || !m_Reward || IsCoolingDown(*button)) {
        // The cash popup opens only from a row whose sign-in the coins do not cover; while every sign-in is
        // payable (and none leaves enough to bid), the HUD's video is the one to wait for.
        if (button != nullptr && m_Reward && !CheapestUncoveredRow(rows, coins))
            return StepOutcome::Running();
        return StepOutcome::Done("short of coins with " + std::to_string(coins) +
                                 " and no video on the HUD to be had: the cash popup is next");
    }
    context.Log(name(), "short of coins with " + std::to_string(coins) +
                            ": closing the catalogue for the HUD's \"" + m_ButtonLabel + "\"");
    m_Stage = Stage::ClosingCatalogue;
    return StepOutcome::Running();
}

// The video's end is judged by the coin counter alone: with 150 coins before and a reward of 200,
// the stage ends at 350 or more. Until then each update offers the button another tap, paced by
// m_VideoTap.
void EarnCoinsStep::PressVideo(BotContext& context, int coins) {
    // The ad watcher sees the video through; the counter then follows the reward.
    if (m_Reward && coins >= m_CoinsBefore + *m_Reward) {
        AutoplaySummary& summary = context.summary();
        // Booked once per video, as the change of stage below keeps this branch from running again
        // for the same reward.
        summary.rewardCoins += *m_Reward;
        ++summary.rewardSources[AutoplaySummary::kHudButton];
        context.Log(name(), "the HUD's video paid " + std::to_string(*m_Reward) + ", " +
                                std::to_string(coins) + " coins");
        m_Stage = Stage::OpeningCatalogue;
        return;
    }
    // The button lets taps through while it is dim (no video loaded yet) or cooling down, so it is tapped
    // again until a video plays.
    engine::ui::RectTransform* button = HudVideoButton(context);
    if (m_VideoTap.Tap(context, button)) context.Log(name(), "tapped \"" + m_ButtonLabel + "\"");
}

std::string EarnCoinsStep::WaitingFor() const {
    switch (m_Stage) {
        case Stage::Looking:
            return "the catalogue's rows and the coins on the HUD";
        case Stage::ClosingCatalogue:
            return "the catalogue to close with its \"X\"";
        case Stage::PressingVideo:
            return "the HUD's \"" + m_ButtonLabel + "\" to play a video and pay " +
                   (m_Reward ? std::to_string(*m_Reward) : std::string("its coins"));
        case Stage::OpeningCatalogue:
            return "the catalogue to open again from \"TabButton\"";
    }
    // Each stage returns above; this is for the compiler, which can't rule out other values of the
    // enum.
    return {};
}

}  // namespace app::autoplay
